// Devices that remember what the game asked of them, and a log that can be read back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/devices/audio_device.h"
#include "engine/devices/haptics_device.h"
#include "engine/devices/system.h"

namespace strandix {

class RecordingAudio : public SilentAudio {
public:
    struct Sound {
        std::string clip;
        double time;
        float gain;
    };

    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
    // How often a clip, such as "Sounds/dot_move", was started.
    int Count(std::string_view clip) const;

    std::vector<Sound> played;
};

class RecordingHaptics : public NoHaptics {
public:
    void Play(HapticEffect effect) override { played.push_back(effect); }

    std::vector<HapticEffect> played;
};

// A machine in Portugal that is online, until a test says otherwise.
class FakeSystem : public ISystem {
public:
    SystemFacts Facts() const override { return facts; }
    std::optional<std::string> RegionName(std::string_view countryCode) const override;
    std::string FormatDateTime(std::chrono::local_seconds time) const override;
    bool IsNetworkReachable() const override { return online; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    SystemFacts facts{"TestOS 1", "Test Phone", "pt", "PT", "Portuguese", std::chrono::Monday};
    bool online = true;
    std::vector<std::string> openedUrls;
};

// Collects the log while it lives. An exception that the engine caught and the test did not take fails the
// test.
class LogRecorder {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogRecorder();
    ~LogRecorder();

    int Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    // Removes the lines of one level and returns their texts.
    std::vector<std::string> Take(LogLevel level);

    std::vector<Line> lines;
};

}  // namespace strandix
