/*
 * Keeps a material's named properties in short unsorted lists of pairs, which reads and writes
 * alike search from the front.
 */
#include "engine/graphics/material.h"

namespace strandix {
namespace {

template <class Value>
using Properties = std::vector<std::pair<NameHash, Value>>;

// A property that is not in the list reads as `Value{}`, 0 for a float. `_GlowColor` relies on
// this, as it is not stored at first.
template <class Value>
Value Read(const Properties<Value>& properties, NameHash property) {
    for (const auto& [name, value] : properties) {
        if (name == property) return value;
    }
    return {};
}

// Overwrites in place, so a tween that sets the same property again adds no second entry.
template <class Value>
void Write(Properties<Value>& properties, NameHash property, Value newValue) {
    for (auto& [name, value] : properties) {
        if (name != property) continue;
        value = newValue;
        return;
    }
    properties.emplace_back(property, newValue);
}

}  // namespace

float Material::GetFloat(NameHash property) const {
    return Read(m_Floats, property);
}

void Material::SetFloat(NameHash property, float value) {
    Write(m_Floats, property, value);
}

Color Material::GetColor(NameHash property) const {
    return Read(m_Colors, property);
}

void Material::SetColor(NameHash property, Color color) {
    Write(m_Colors, property, color);
}

}  // namespace strandix
