/*
 * Owns the services and drives them through each frame in a fixed order: time and input first,
 * then game logic, drawing, and finally clean-up. Pausing, focus changes and quitting reach the
 * scene outside that sequence.
 */
#include "engine/engine.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/devices/http_client.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/system/haptics.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "engine/time/frame_time.h"
#include "engine/time/routine_runner.h"
#include "engine/time/tween_runner.h"
#include "engine/time/worker.h"
#include "engine/ui/ui_input.h"

namespace strandix {

// Makes the devices reachable through Devices::Current(). As a Service it throws when a second
// engine is built while one exists.
struct CurrentDevices : Service<CurrentDevices> {
    explicit CurrentDevices(const Devices& devices) : devices(devices) {}
    using Service::Self;

    // A copy of the struct, but its members are references, so the devices themselves are not
    // copied.
    Devices devices;
};

const Devices& Devices::Current() {
    return CurrentDevices::Self().devices;
}

// Each may use those above it, also while it is being destroyed.
struct Engine::Services {
    Services(const Devices& devices, EngineSettings settings)
        : current(devices),
          random(settings.seed),
          screen(settings.screen),
          preferences(devices.preferences),
          resources(std::move(settings.assetFolders)),
          haptics(devices.haptics),
          worker(devices.tasks),
          graphics(devices.graphics, devices.rasteriser, std::move(settings.sortingLayers)) {}

    // Members are built from the top down and destroyed in reverse, so the devices can be reached
    // throughout the life of every service below.
    CurrentDevices current;
    Application application;
    Time time;
    Random random;
    Screen screen;
    Pointer pointer;
    UIInput uiInput;
    Preferences preferences;
    Resources resources;
    Haptics haptics;
    Worker worker;
    Graphics graphics;
    TweenRunner tweens;
    RoutineRunner routines;
    Scene scene;
};

Engine::Engine(const Devices& devices, EngineSettings settings)
    : m_Services(std::make_unique<Services>(devices, std::move(settings))) {}

// Defined here because destroying the unique_ptr needs the complete Services type.
Engine::~Engine() = default;

void Engine::RunFrame(const FrameInput& input) {
    Services& services = *m_Services;
    const int fixedSteps = services.time.BeginFrame(input.deltaTime);
    services.scene.StartPending();
    Devices::Current().http.Poll();
    services.worker.ContinueFinished();

    // The interface sees the pointer first. A press that it claims reaches the game as a pointer
    // that is not down, though its position still follows.
    const bool uiHasPress = services.uiInput.BeginFrame(input.pointer, input.typed);
    services.pointer.BeginFrame(input.pointer.position, input.pointer.down && !uiHasPress);

    // A frame may owe no fixed step or several; these routines resume once for each, before
    // Update.
    for (int i = 0; i < fixedSteps; ++i) services.routines.ResumeDue(WaitFor::Kind::FixedStep);
    services.scene.Update();
    services.scene.StartPending();
    services.tweens.Advance();
    services.routines.ResumeDue(WaitFor::Kind::Seconds);
    services.scene.LateUpdate();

    services.scene.StartPending();
    // Without `draw` the list is not built either, while the rest of the frame runs as usual.
    if (input.draw) Devices::Current().graphics.Draw(BuildDrawList());
    services.routines.ResumeDue(WaitFor::Kind::EndOfFrame);
    // Comes after drawing and the end-of-frame routines, so both still find the objects that are
    // due to go.
    services.scene.DestroyDue();
    services.routines.ForgetEnded();
    services.preferences.EndFrame();
}

const DrawList& Engine::BuildDrawList() {
    return m_Services->graphics.BuildDrawList();
}

void Engine::SetScreen(const ScreenMetrics& metrics) {
    m_Services->screen.SetMetrics(metrics);
}

void Engine::SetPaused(bool paused) {
    if (paused == m_Paused) return;
    m_Paused = paused;
    // Notified before saving, so that preferences set in response are saved too.
    m_Services->scene.NotifyPause(paused);
    Preferences::Save();
}

void Engine::SetFocused(bool focused) {
    if (focused == m_Focused) return;
    m_Focused = focused;
    m_Services->scene.NotifyFocus(focused);
}

void Engine::Quit() {
    // Only the first call gets past this line.
    if (std::exchange(m_HasQuit, true)) return;
    // Does nothing if already paused. The save below is still needed, since handlers of the quit
    // notice run after the one made here.
    SetPaused(true);
    m_Services->scene.NotifyQuit();
    Preferences::Save();
}

}  // namespace strandix
