/*
 * Publishes the set held by the latest OutsideServicesInUse through one static pointer that owns
 * nothing.
 */
#include "gameops/sdk/outside_services.h"

#include <stdexcept>
#include <utility>

namespace strandix {
namespace {

const OutsideServices* s_Current = nullptr;

}  // namespace

const OutsideServices& OutsideServices::Current() {
    if (!s_Current) throw std::logic_error("no outside services are in use");
    return *s_Current;
}

OutsideServicesInUse::OutsideServicesInUse(OutsideServices services) : m_Services(std::move(services)) {
    s_Current = &m_Services;
}

OutsideServicesInUse::~OutsideServicesInUse() {
    // When a newer holder has taken over, its services stay current.
    if (s_Current == &m_Services) s_Current = nullptr;
}

}  // namespace strandix
