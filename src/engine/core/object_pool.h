// A pool of reusable scene objects or components. The most recently released is the next taken.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/ref.h"

namespace strandix {

template <class T>
class ObjectPool {
public:
    struct Settings {
        std::function<T&()> create;
        std::function<void(T&)> onTake;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
        // Whether releasing an instance that is already free throws std::logic_error.
        bool collectionCheck = true;
        std::size_t defaultCapacity = 10;
        // Beyond this many free instances, a released one is destroyed.
        std::size_t maxSize = 10000;
    };

    explicit ObjectPool(Settings settings) : m_Settings(std::move(settings)) {
        m_Free.reserve(m_Settings.defaultCapacity);
    }

    T& Take() {
        T& instance = ReuseOrCreate();
        if (m_Settings.onTake) m_Settings.onTake(instance);
        return instance;
    }

    void Release(T& instance) {
        if (m_Settings.collectionCheck && std::ranges::count(m_Free, &instance, &Ref<T>::Get) > 0) {
            throw std::logic_error("an object was released to its pool twice");
        }
        if (m_Settings.onRelease) m_Settings.onRelease(instance);
        if (m_Free.size() < m_Settings.maxSize) {
            m_Free.emplace_back(instance);
            return;
        }
        --m_CountAll;
        if (m_Settings.onDestroy) m_Settings.onDestroy(instance);
    }

    std::size_t CountAll() const { return m_CountAll; }

private:
    T& ReuseOrCreate() {
        while (!m_Free.empty()) {
            T* instance = m_Free.back().Get();
            m_Free.pop_back();
            if (instance) return *instance;
            --m_CountAll;
        }
        T& instance = m_Settings.create();
        ++m_CountAll;
        return instance;
    }

    Settings m_Settings;
    std::vector<Ref<T>> m_Free;
    std::size_t m_CountAll = 0;
};

}  // namespace strandix
