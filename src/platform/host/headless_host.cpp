/*
 * Assembles an engine from silent or offscreen devices, any of which but the rasteriser and the
 * clock can be replaced through the settings, and drives it by hand. Each Step moves the virtual
 * clock and then runs a frame on the input held in m_Input, which the pointer and typing calls
 * fill beforehand. No real time is waited for, so a run depends on the calls made and not on the
 * processor's speed.
 */
#include "platform/host/headless_host.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/devices/audio_device.h"
#include "engine/devices/haptics_device.h"
#include "engine/devices/task_runner.h"
#include "platform/sdl/offscreen_graphics.h"
#include "platform/sdl/sdl_rasteriser.h"
#include "platform/system/curl_http_client.h"
#include "platform/system/desktop_system.h"
#include "platform/system/folders.h"
#include "platform/system/sqlite_preference_store.h"

namespace strandix {
namespace {

// Only the pointer decides Interface. Without type_identity_t the second argument, often a derived
// class, would lead to a conflicting deduction.
template <class Interface>
Interface& Either(Interface* standIn, std::type_identity_t<Interface>& usual) {
    return standIn ? *standIn : usual;
}

std::unique_ptr<IPreferenceStore> OpenStore(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return std::make_unique<MemoryPreferenceStore>();
    return std::make_unique<SqlitePreferenceStore>(dataFolder);
}

}  // namespace

// The engine gets references into this, so it has to outlive the engine; m_Engine is declared
// after m_Devices and therefore goes first.
struct HeadlessHost::OwnDevices {
    OffscreenGraphics graphics;
    SdlRasteriser rasteriser{FontFolder()};
    SilentAudio audio;
    NoHaptics haptics;
    std::unique_ptr<IPreferenceStore> preferences;
    CurlHttpClient http;
    DesktopSystem system{[](const std::string& url) { Log::Info("Would open {}", url); }};
    InlineTaskRunner tasks;
};

HeadlessHost::HeadlessHost(HeadlessSettings settings)
    : m_Clock(settings.startTime),
      m_Devices(std::make_unique<OwnDevices>()),
      m_Input{.draw = settings.drawEveryFrame},
      m_BeforeFrame(std::move(settings.beforeFrame)),
      m_AfterFrame(std::move(settings.afterFrame)) {
    OwnDevices& own = *m_Devices;
    own.preferences = OpenStore(settings.dataFolder);
    const Devices devices{
        .graphics = Either(settings.graphics, own.graphics),
        .rasteriser = own.rasteriser,
        .audio = Either(settings.audio, own.audio),
        .haptics = Either(settings.haptics, own.haptics),
        .preferences = Either(settings.preferences, *own.preferences),
        .http = Either(settings.http, own.http),
        .clock = m_Clock,
        .system = Either(settings.system, own.system),
        .tasks = Either(settings.tasks, own.tasks),
    };
    m_Engine = std::make_unique<Engine>(devices, std::move(settings.engine));
}

HeadlessHost::~HeadlessHost() {
    m_Engine->Quit();
}

void HeadlessHost::Step(float deltaTime) {
    // Comes before the pause check so that time passes in the background too. A frame of 1/60
    // second moves the clock by 16667 microseconds.
    m_Clock.Advance(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(deltaTime)));
    if (m_Engine->IsPaused()) return;
    m_Input.deltaTime = deltaTime;
    if (m_BeforeFrame) m_BeforeFrame();
    m_Engine->RunFrame(m_Input);
    if (m_AfterFrame) m_AfterFrame();
    // Typing belongs to one frame, whereas the pointer keeps its state for the next. Text typed
    // during a pause waits for the first frame after it.
    m_Input.typed.clear();
}

void HeadlessHost::Wait(float seconds) {
    // Rounding matters: as a float, 1/60 is slightly too large, so one second divides to just
    // under 60 and truncation would run 59 frames.
    for (auto frames = std::llround(double{seconds} / kFrameTime); frames > 0; --frames) Step();
}

void HeadlessHost::Press(Vector2 pixel) {
    SetPointer({pixel, true});
    Step();
}

void HeadlessHost::Release(Vector2 pixel) {
    SetPointer({pixel, false});
    Step();
}

void HeadlessHost::Type(std::string text) {
    m_Input.typed = std::move(text);
    Step();
}

void HeadlessHost::Pause() {
    SetPointer({m_Input.pointer.position, false, true});
    // Focus goes before the pause and comes back after it in Resume.
    m_Engine->SetFocused(false);
    m_Engine->SetPaused(true);
}

void HeadlessHost::Resume() {
    m_Engine->SetPaused(false);
    m_Engine->SetFocused(true);
}

void HeadlessHost::Resize(Vector2Int size) {
    m_Engine->SetScreen({size});
}

Bitmap HeadlessHost::Capture() {
    // Drawn by the host's own offscreen device, whichever one the engine was given.
    return m_Devices->graphics.DrawToBitmap(m_Engine->BuildDrawList());
}

void HeadlessHost::SaveShot(const std::filesystem::path& file) {
    SavePng(Capture(), file);
}

}  // namespace strandix
