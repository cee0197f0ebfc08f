// Small values kept between runs. Whatever is set during a frame is committed at its end.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/devices/preference_store.h"

namespace strandix {

class Preferences : public Service<Preferences> {
public:
    explicit Preferences(IPreferenceStore& store);

    // A missing value, one of another type, or one that does not fit reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);

    // Commits now.
    static void Save();

    // The engine's side.
    void EndFrame();

private:
    template <class T>
    static const T* Find(std::string_view key);
    void Set(std::string_view key, PreferenceValue value);

    IPreferenceStore& m_Store;
    PreferenceMap m_Values;
    PreferenceChanges m_Unsaved;
    double m_NextAttempt = 0;
};

}  // namespace strandix
