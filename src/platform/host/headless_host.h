// Runs the engine without a window, on a virtual clock, as fast as the processor goes. It draws only when it
// is asked for a picture. The test driver, the benchmark and the tests stand on it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/devices/clock.h"
#include "engine/devices/graphics_device.h"
#include "engine/engine.h"

namespace strandix {

struct HeadlessSettings {
    EngineSettings engine;
    // Where the preferences are kept. Without one they last as long as the host.
    std::filesystem::path dataFolder;
    UtcTime startTime;

    // Stand-ins for the usual devices, which are silent but otherwise real. They outlive the host.
    IAudioDevice* audio = nullptr;
    IHapticsDevice* haptics = nullptr;
    IPreferenceStore* preferences = nullptr;
    IHttpClient* http = nullptr;
    ISystem* system = nullptr;
    ITaskRunner* tasks = nullptr;
    // With this one there are no pictures to be had.
    IGraphicsDevice* graphics = nullptr;

    bool drawEveryFrame = false;
    // Called on either side of each frame.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
};

class HeadlessHost {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    explicit HeadlessHost(HeadlessSettings settings);
    // Quits as the game does.
    ~HeadlessHost();

    Engine& GetEngine() { return *m_Engine; }
    VirtualClock& Clock() { return m_Clock; }

    // One frame. While the app is paused only the wall clock moves.
    void Step(float deltaTime = kFrameTime);
    void Wait(float seconds);

    // One frame with the pointer going down, staying down or coming up, at a pixel from the top left.
    void Press(Vector2 pixel);
    void Hold(Vector2 pixel) { Press(pixel); }
    void Release(Vector2 pixel);
    // Moves the pointer without running a frame.
    void SetPointer(const PointerState& pointer) { m_Input.pointer = pointer; }
    // One frame with this typing.
    void Type(std::string text);

    // The app goes to the background, which ends a press and takes the focus; and comes back.
    void Pause();
    void Resume();
    void Resize(Vector2Int size);

    // These throw std::runtime_error when there is no way to draw, or the file cannot be written.
    Bitmap Capture();
    void SaveShot(const std::filesystem::path& file);

private:
    struct OwnDevices;

    VirtualClock m_Clock;
    std::unique_ptr<OwnDevices> m_Devices;
    std::unique_ptr<Engine> m_Engine;
    FrameInput m_Input;
    std::function<void()> m_BeforeFrame;
    std::function<void()> m_AfterFrame;
};

}  // namespace strandix
