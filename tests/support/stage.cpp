/*
 * Sets up the headless engine with recording devices and a temporary assets folder, and turns
 * world points into the pixels that the host's pointer expects. The stage owns the devices and the
 * settings, and the host inside it can be replaced by Restart without losing them.
 */
#include "support/stage.h"

#include "common/look/sorting_layers.h"
#include "engine/system/screen.h"
#include "platform/system/folders.h"

namespace strandix {

std::filesystem::path ShotPath(std::string_view name) {
    const auto file =
        std::filesystem::path(STRANDIX_SOURCE_DIR) / "build" / "shots" / fmt::format("{}.png", name);
    std::filesystem::create_directories(file.parent_path());
    return file;
}

std::optional<float> WaitUntil(HeadlessHost& host, const std::function<bool()>& condition, float limit) {
    // The time is computed from the frame count, so rounding errors do not add up. A condition
    // that already holds returns 0, and it is tested once more when the limit is reached.
    for (int frames = 0;; ++frames) {
        const float waited = static_cast<float>(frames) * HeadlessHost::kFrameTime;
        if (condition()) return waited;
        if (waited >= limit) return std::nullopt;
        host.Step();
    }
}

Stage::Stage(Vector2Int screenSize, std::uint64_t seed)
    : m_Settings{
          .engine = {{assets.Path(), PackagedAssetsFolder()}, SortingLayers::BackToFront(), {screenSize}, seed},
          .startTime = kTestStartTime,
          .audio = &audio,
          .haptics = &haptics,
          .preferences = &preferences,
          .system = &system,
      },
      m_Host(m_Settings) {}

void Stage::Restart() {
    // The time and offset belong to the host's clock and must be read before the host is
    // destroyed.
    const UtcTime now = m_Host->Clock().Now();
    const auto localOffset = m_Host->Clock().LocalOffset(now);
    m_Host.reset();
    // The switch is global and not part of the host, so it is set again before the new one starts.
    Log::SetEnabled(true);
    m_Settings.startTime = now;
    m_Host.emplace(m_Settings).Clock().SetLocalOffset(localOffset);
}

void Stage::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_Host->Step();
}

void Stage::Press(Vector2 point) {
    m_Host->Press(Screen::ToPixel(point));
}

void Stage::Release(Vector2 point) {
    m_Host->Release(Screen::ToPixel(point));
}

void Stage::Click(Vector2 point) {
    Press(point);
    Release(point);
}

}  // namespace strandix
