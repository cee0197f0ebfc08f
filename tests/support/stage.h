// What most tests start from: a running engine with an empty scene, the packaged assets, a virtual clock and
// devices that record. The real HTTP client is in place.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/devices/preference_store.h"
#include "engine/scene/scene.h"
#include "platform/host/headless_host.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace strandix {

// Noon on Wednesday 4 March 2026, UTC.
inline constexpr UtcTime kTestStartTime =
    std::chrono::sys_days(std::chrono::March / 4 / 2026) + std::chrono::hours(12);

// Where a test leaves a picture for people to look at: build/shots/<name>.png.
std::filesystem::path ShotPath(std::string_view name);

// Runs frames until the condition holds, and returns the seconds that took; nothing if it never did.
std::optional<float> WaitUntil(HeadlessHost& host, const std::function<bool()>& condition, float limit = 30);

class Stage {
public:
    explicit Stage(Vector2Int screenSize = {540, 960}, std::uint64_t seed = 1);

    HeadlessHost& Host() { return *m_Host; }
    // Quits and starts again with an empty scene. The preferences and the wall clock carry over.
    void Restart();

    void Step(int frames = 1);
    void Wait(float seconds) { m_Host->Wait(seconds); }
    std::optional<float> WaitUntil(const std::function<bool()>& condition, float limit = 30) {
        return strandix::WaitUntil(*m_Host, condition, limit);
    }

    // The pointer, at a point in world units as seen from the origin. One frame each; a click takes two.
    void Press(Vector2 point);
    void Hold(Vector2 point) { Press(point); }
    void Release(Vector2 point);
    void Click(Vector2 point);

    void SaveShot(std::string_view name) { m_Host->SaveShot(ShotPath(name)); }

    // A new object under the root with one component.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Scene::Root().AddChild("Test").Add<T>(std::forward<Args>(args)...);
    }

    LogRecorder log;
    RecordingAudio audio;
    RecordingHaptics haptics;
    FakeSystem system;
    MemoryPreferenceStore preferences;
    // Files written here hide the packaged ones: assets.Write("Levels/Level_1.json", text).
    TempFolder assets;

private:
    HeadlessSettings m_Settings;
    std::optional<HeadlessHost> m_Host;
};

}  // namespace strandix
