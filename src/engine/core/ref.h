// Checked handles. Anything that points at a scene object, a component, a routine or a tween for longer
// than the current call holds a Ref, which tests false once its target is gone. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace strandix {

// Base of everything a Ref can point to. It borrows a generation counter that outlives it, and steps the
// counter when it dies.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable();

private:
    template <class>
    friend class Ref;

    std::uint32_t* m_Generation;
};

class MissingReference : public std::logic_error {
public:
    MissingReference() : std::logic_error("a missing or destroyed object was used") {}
};

// T may be an interface, as long as the object behind it is Trackable.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Trackable> Ref(U* target)
        : m_Target(target) {
        if (!target) return;
        m_Generation = static_cast<const Trackable*>(target)->m_Generation;
        m_Expected = *m_Generation;
    }

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Trackable> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : m_Target(other.Get()), m_Generation(other.m_Generation), m_Expected(other.m_Expected) {}

    // Null when the handle is empty or its target destroyed.
    T* Get() const { return m_Target && *m_Generation == m_Expected ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // These throw MissingReference rather than touch freed memory.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) throw MissingReference();
        return *target;
    }

    // The target as a U, or null when it is missing or something else.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* m_Target = nullptr;
    const std::uint32_t* m_Generation = nullptr;
    std::uint32_t m_Expected = 0;
};

}  // namespace strandix
