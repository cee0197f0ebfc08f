// A multicast event. Listeners are called in the order they subscribed. One may unsubscribe itself or
// others while being called; one added meanwhile waits for the next raise. A subscription ends with its
// subscriber.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace strandix {

using Action = std::function<void()>;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Trackable& subscriber, Handler handler) {
        std::erase_if(m_Listeners, [](const auto& listener) { return !listener->subscriber; });
        m_Listeners.push_back(std::make_shared<Listener>(subscriber, std::move(handler)));
    }

    template <class Subscriber, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Subscriber& subscriber, Method method) {
        Subscribe(subscriber, [&subscriber, method](Args... args) { (subscriber.*method)(args...); });
    }

    // Ends every subscription of this subscriber.
    void Unsubscribe(const Trackable& subscriber) {
        for (const auto& listener : m_Listeners) {
            if (listener->subscriber.Get() == &subscriber) listener->subscriber = nullptr;
        }
    }

    // Ends only the latest of them.
    void UnsubscribeLast(const Trackable& subscriber) {
        const auto last = std::find_if(m_Listeners.rbegin(), m_Listeners.rend(), [&](const auto& listener) {
            return listener->subscriber.Get() == &subscriber;
        });
        if (last != m_Listeners.rend()) (*last)->subscriber = nullptr;
    }

    void Raise(Args... args) const {
        // A copy, since a listener may change the list or even destroy the event.
        const auto listeners = m_Listeners;
        for (const auto& listener : listeners) {
            if (listener->subscriber) RunGuarded([&] { listener->handler(args...); });
        }
    }

private:
    struct Listener {
        Listener(const Trackable& subscriber, Handler handler)
            : subscriber(subscriber), handler(std::move(handler)) {}

        Ref<const Trackable> subscriber;
        Handler handler;
    };

    std::vector<std::shared_ptr<Listener>> m_Listeners;
};

}  // namespace strandix
