// A count kept in the preferences. It is loaded when first read, and saved whenever it changes.
#pragma once

#include <string_view>

#include "engine/system/preferences.h"
#include "gameops/values/numbers.h"

namespace strandix {

class StoredCounter {
public:
    explicit StoredCounter(std::string_view key) : _key(key) {}

    int Get() const {
        if (_value == kUnread) _value = Preferences::GetInt(_key);
        return _value;
    }

    void Set(int value) {
        if (value == _value) return;
        _value = value;
        Preferences::SetInt(_key, value);
        Preferences::Save();
    }

    // Returns the new count.
    int Increment() {
        Set(OneMore(Get()));
        return _value;
    }

private:
    static constexpr int kUnread = -1;

    std::string_view _key;
    mutable int _value = kUnread;
};

}  // namespace strandix
