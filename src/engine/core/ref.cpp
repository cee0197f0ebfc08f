#include "engine/core/ref.h"

#include <deque>
#include <vector>

namespace strandix {
namespace {

struct Generations {
    // A deque never moves its elements.
    std::deque<std::uint32_t> counters;
    std::vector<std::uint32_t*> unused;
};

// Never destroyed: static handles are tested and static objects die in no particular order at exit.
Generations& AllGenerations() {
    static auto& generations = *new Generations;
    return generations;
}

}  // namespace

Trackable::Trackable() {
    auto& [counters, unused] = AllGenerations();
    if (unused.empty()) unused.push_back(&counters.emplace_back(0));
    m_Generation = unused.back();
    unused.pop_back();
}

Trackable::~Trackable() {
    ++*m_Generation;
    AllGenerations().unused.push_back(m_Generation);
}

}  // namespace strandix
