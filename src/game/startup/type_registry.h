// Owns at most one object of each type, and finds it by that type.
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

namespace strandix {

template <class Base>
class TypeRegistry {
public:
    // Creates a T and calls its Init. Throws std::invalid_argument if there is one already.
    template <std::derived_from<Base> T>
    T& Add() {
        if (Get<T>()) throw std::invalid_argument("an entry of this type has already been added");
        auto entry = std::make_unique<T>();
        T& added = *entry;
        added.Init();
        m_Entries.emplace(typeid(T), std::move(entry));
        return added;
    }

    // Null when none was added.
    template <std::derived_from<Base> T>
    T* Get() const {
        const auto found = m_Entries.find(typeid(T));
        return found == m_Entries.end() ? nullptr : static_cast<T*>(found->second.get());
    }

private:
    std::map<std::type_index, std::unique_ptr<Base>> m_Entries;
};

}  // namespace strandix
