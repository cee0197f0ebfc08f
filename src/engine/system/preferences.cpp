/*
 * Keeps all values in memory and gathers changes by key until the store accepts them. Reads look
 * only at `m_Values`; writes and deletions update it at once and leave a matching entry in
 * `m_Unsaved`. EndFrame passes that batch to the store through Save.
 */
#include "engine/system/preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/time/frame_time.h"

namespace strandix {

Preferences::Preferences(IPreferenceStore& store) : m_Store(store), m_Values(store.Load()) {}

template <class T>
const T* Preferences::Find(std::string_view key) {
    const PreferenceMap& values = Self().m_Values;
    const auto entry = values.find(key);
    // A value of another type gives null here, just as a missing key does.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const auto* value = Find<std::int64_t>(key);
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Find<double>(key);
    // Infinities and NaN fail this comparison too, so they read as the default.
    const bool fits = value && std::abs(*value) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(*value) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) {
    return Self().m_Values.contains(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    Self().Set(key, std::int64_t{value});
}

void Preferences::SetFloat(std::string_view key, float value) {
    Self().Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string value) {
    Self().Set(key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    // An empty optional records the deletion and replaces any unsaved value for the key. A key
    // that was not there adds no change.
    if (Self().m_Values.erase(std::string(key)) > 0) Self().m_Unsaved[std::string(key)] = std::nullopt;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto entry = m_Values.find(key);
    // Setting the same value again costs no commit. The type counts as well: the integer 1 and the
    // float 1 differ.
    if (entry != m_Values.end() && entry->second == value) return;
    m_Unsaved.insert_or_assign(std::string(key), value);
    m_Values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::Save() {
    // A store that is full or locked now may not be later, but is not worth asking every frame.
    constexpr double kRetryInterval = 2;

    Preferences& self = Self();
    if (self.m_Unsaved.empty()) return;
    // After a failure the batch stays, and later changes merge into it by key.
    if (self.m_Store.Commit(self.m_Unsaved)) {
        self.m_Unsaved.clear();
    } else {
        self.m_NextAttempt = Time::Now() + kRetryInterval;
    }
}

void Preferences::EndFrame() {
    // Only this automatic path waits for the retry time; a direct Save tries at once.
    if (Time::HasReached(m_NextAttempt)) Save();
}

}  // namespace strandix
