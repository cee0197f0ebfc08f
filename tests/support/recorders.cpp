/*
 * Implements the test doubles for sound and system, and the recorder of the log. The doubles give
 * fixed, repeatable answers that do not depend on the machine. The recorder is the log's sink from
 * its construction to its destruction, and turns leftover exceptions into test failures at the
 * end.
 */
#include "support/recorders.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/time/frame_time.h"

namespace strandix {

VoiceId RecordingAudio::Play(const AudioClip& clip, const VoiceSettings& settings) {
    played.push_back({clip.path, Time::Now(), settings.gain});
    // The id is the length of the list after adding, so the first sound gets 1.
    return static_cast<VoiceId>(played.size());
}

int RecordingAudio::Count(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(played, clip, &Sound::clip));
}

std::optional<std::string> FakeSystem::RegionName(std::string_view countryCode) const {
    if (countryCode == "PT") return "Portugal";
    return std::nullopt;
}

std::string FakeSystem::FormatDateTime(std::chrono::local_seconds time) const {
    // Rounds down, not towards zero, so the time of day stays positive for dates before 1970 as
    // well.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    // Day before month: noon on 4 March 2026 becomes "04/03/2026 12:00:00".
    return fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02}", unsigned(date.day()), unsigned(date.month()),
                       int(date.year()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

LogRecorder::LogRecorder() {
    Log::SetEnabled(true);
    Log::SetSink([this](LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
    });
}

LogRecorder::~LogRecorder() {
    // The sink holds a pointer to this object, so it is removed before the lines are destroyed.
    Log::SetSink(nullptr);
    for (const std::string& text : Take(LogLevel::Exception)) ADD_FAILURE() << "The engine caught: " << text;
}

int LogRecorder::Count(std::string_view fragment) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const Line& line) { return line.text.find(fragment) != std::string::npos; }));
}

std::vector<std::string> LogRecorder::Take(LogLevel level) {
    std::vector<std::string> taken;
    // The texts are copied out by the same pass that removes their lines, so they keep their order
    // and a second Take does not return them again.
    std::erase_if(lines, [&](const Line& line) {
        if (line.level == level) taken.push_back(line.text);
        return line.level == level;
    });
    return taken;
}

}  // namespace strandix
