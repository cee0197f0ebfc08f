// A name reduced to a number at compile time: how animator states and material properties are addressed.
#pragma once

#include <cstdint>
#include <string_view>

namespace strandix {

using NameHash = std::uint32_t;

// FNV-1a.
constexpr NameHash HashName(std::string_view name) {
    NameHash hash = 2166136261U;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return hash;
}

}  // namespace strandix
