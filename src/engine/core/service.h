// Base of the engine's services. The Engine owns one of each, and the game reaches it through the
// service's static operations: Time::DeltaTime(), Preferences::GetInt(...).
#pragma once

#include <stdexcept>

namespace strandix {

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        if (s_Current) throw std::logic_error("only one engine can run at a time");
        s_Current = this;
    }
    ~Service() { s_Current = nullptr; }

    static T& Self() {
        if (!s_Current) throw std::logic_error("no engine is running");
        return static_cast<T&>(*s_Current);
    }

private:
    static inline Service* s_Current = nullptr;
};

}  // namespace strandix
