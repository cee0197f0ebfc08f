// The device that keeps preferences between runs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace strandix {

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
// A key without a value is deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual PreferenceMap Load() = 0;
    // Stores all of the changes or none of them, and tells which.
    virtual bool Commit(const PreferenceChanges& changes) = 0;
};

class MemoryPreferenceStore : public IPreferenceStore {
public:
    PreferenceMap Load() override { return m_Values; }

    bool Commit(const PreferenceChanges& changes) override {
        for (const auto& [key, value] : changes) {
            if (value) {
                m_Values[key] = *value;
            } else {
                m_Values.erase(key);
            }
        }
        return true;
    }

private:
    PreferenceMap m_Values;
};

}  // namespace strandix
