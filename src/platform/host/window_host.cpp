/*
 * Runs the game in a desktop window in real time. Loop owns the window, the devices and the
 * engine; WindowHost forwards to it. Each round polls SDL events, which change the pause and focus
 * state or feed m_Input, then passes the window size, the input and the measured frame time to the
 * engine, and sleeps until the next frame is due. While paused it runs no frames and wakes only
 * for events or to see whether it should end. Closing the window, a signal or a requested exit
 * ends the loop, after which the engine quits.
 */
#include "platform/host/window_host.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/system/application.h"
#include "engine/system/resources.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_haptics.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_rasteriser.h"
#include "platform/system/curl_http_client.h"
#include "platform/system/desktop_system.h"
#include "platform/system/folders.h"
#include "platform/system/sqlite_preference_store.h"
#include "platform/system/system_clock.h"
#include "platform/system/thread_task_runner.h"

namespace strandix {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr Vector2Int kSmallestWindow{180, 320};
constexpr int kIconPixels = 128;
// How often a minimised game wakes to look for a signal, in milliseconds.
constexpr int kIdleWait = 100;
// A window that has kept its size for this long is no longer being resized.
constexpr std::chrono::milliseconds kResizePause(200);

// A signal handler may do little more than write to this type, so the loop polls the flag.
volatile std::sig_atomic_t s_Interrupted = 0;

void ChooseVideoDriver() {
    // Left to itself SDL complains about each display server that is missing, and then draws to nowhere.
    const auto isSet = [](const char* variable) { return SDL_getenv(variable) && *SDL_getenv(variable); };
    if (!isSet("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
}

// Called while m_Video is being initialised, so that the hints are in place before SDL starts its
// video subsystem, which is when the driver is chosen.
Uint32 PrepareVideo() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { s_Interrupted = 1; });
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    ChooseVideoDriver();
    return SDL_INIT_VIDEO;
}

// Shrinks a window that would not fit, keeping its proportions. For 1080 by 1920 on a usable 1920
// by 1040, the height decides: 1040 / 1920 is 0.54, times 0.94 is 0.51, so about 550 by 978. A
// size that fits, or an unknown display, leaves it unchanged.
Vector2Int FittedToDisplay(Vector2Int size) {
    // Leaves room for the title bar.
    constexpr float kLargestShare = 0.94f;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const Vector2 room = Vector2(usable.w, usable.h) / Vector2(size);
    const float fit = std::min(room.x, room.y);
    return fit >= 1 ? size : Vector2Int(Vector2(size) * fit * kLargestShare);
}

SdlWindow OpenWindow(const SdlSubsystem& video, const WindowSettings& settings) {
    if (!video.IsRunning()) throw SdlError("there is no display to open a window on");

    const Vector2Int size = settings.size.value_or(FittedToDisplay(settings.engine.screen.size));
    SdlWindow window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      size.x, size.y,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw SdlError("cannot open a window");
    // The minimum never exceeds the opening size, or a window asked to be smaller than
    // kSmallestWindow would be forced to grow.
    SDL_SetWindowMinimumSize(window.get(), std::min(size.x, kSmallestWindow.x),
                             std::min(size.y, kSmallestWindow.y));
    return window;
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Notice("cannot open {} in a browser", url);
}

}  // namespace

class WindowHost::Loop {
public:
    // Members are built in the order of their declaration. OpenWindow reads the settings before
    // the icon and the engine settings are moved out of them, and the engine comes after the
    // devices it refers to.
    explicit Loop(WindowSettings settings)
        : m_Store(settings.dataFolder),
          m_Window(OpenWindow(m_Video, settings)),
          m_Graphics(*m_Window, true),
          m_Icon(std::move(settings.icon)),
          m_Engine(
              {m_Graphics, m_Rasteriser, m_Audio, m_Haptics, m_Store, m_Http, m_Clock, m_System, m_Tasks},
              std::move(settings.engine)) {
        FollowWindowSize();
    }

    int Run() {
        // An exit requested or a signal received during start-up skips even the first frame.
        if (!ShouldEnd()) {
            RunFrame();
            // The player need not wait for these to see something.
            SetIcon();
            m_Audio.Open();
        }
        while (!ShouldEnd()) {
            // With a null event SDL leaves what arrived in the queue, for the poll below to take.
            if (m_Engine.IsPaused()) SDL_WaitEventTimeout(nullptr, kIdleWait);
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            if (m_Engine.IsPaused()) continue;
            RunFrame();
            WaitForNextFrame();
        }
        m_Engine.Quit();
        // A closed window or a signal counts as success.
        return Application::RequestedExit().value_or(0);
    }

private:
    bool ShouldEnd() const { return m_Closed || s_Interrupted || Application::RequestedExit(); }

    void RunFrame() {
        // Before the input is read, so that pointer positions are converted with the current
        // window size.
        FollowWindowSize();
        const auto now = Stopwatch::now();
        FrameInput input = m_Input.NextFrame();
        // The first frame, and the first after a pause, have nothing to measure from and get the
        // nominal period.
        input.deltaTime =
            std::chrono::duration<float>(m_LastFrame ? now - *m_LastFrame : FramePeriod()).count();
        m_LastFrame = now;
        m_Engine.RunFrame(input);
    }

    static Stopwatch::duration FramePeriod() {
        // A target of zero or less counts as one frame a second, which also avoids dividing by
        // zero.
        return Stopwatch::duration(std::chrono::seconds(1)) / std::max(Application::TargetFrameRate(), 1);
    }

    // With vsync at the target rate the deadline has passed already, and this does not sleep.
    void WaitForNextFrame() {
        // Adding to the old deadline keeps small delays from accumulating. After a long stall the
        // deadline trails by at most half a period, so the loop does not race through a burst of
        // frames to catch up.
        m_Deadline = std::max(m_Deadline + FramePeriod(), Stopwatch::now() - FramePeriod() / 2);
        std::this_thread::sleep_until(m_Deadline);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: m_Closed = true; break;
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
            case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
            default: m_Input.Handle(event);
        }
    }

    void HandleWindowEvent(Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: SetPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: m_Engine.SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // The release may go to another window, so the press is ended here.
                m_Input.CancelPress();
                m_Engine.SetFocused(false);
                break;
            default: break;
        }
    }

    void SetPaused(bool paused) {
        // Several events can report one change, such as restored and shown; only the first has an
        // effect.
        if (paused == m_Engine.IsPaused()) return;
        // The time away is not part of any frame.
        m_LastFrame.reset();
        m_Input.CancelPress();
        m_Audio.SetSuspended(paused);
        m_Engine.SetPaused(paused);
    }

    // On a high-density display the two sizes differ, for example 400 points across for 800
    // pixels. The input gets both, the engine only pixels.
    void FollowWindowSize() {
        Vector2Int points(0);
        SDL_GetWindowSize(m_Window.get(), &points.x, &points.y);
        const Vector2Int pixels = m_Graphics.OutputSize();
        m_Input.SetWindowSize(points, pixels);

        const auto now = Stopwatch::now();
        // Compared before SetScreen stores the new size. Each change restarts the 200
        // milliseconds; a size found at the start or after a pause does not count as resizing.
        if (m_LastFrame && pixels != Screen::Size()) m_ResizingUntil = now + kResizePause;
        m_Engine.SetScreen({.size = pixels, .resizing = now < m_ResizingUntil});
    }

    void SetIcon() {
        const Sprite* icon = Resources::LoadSprite(m_Icon);
        if (!icon) return;
        const Bitmap bitmap = m_Rasteriser.RasteriseSvg(icon->svg, kIconPixels);
        // SDL copies the picture, so the temporary surface may go at the end of the statement.
        SDL_SetWindowIcon(m_Window.get(), SurfaceOver(bitmap).get());
    }

    // First, so that a second game on the folder opens no window, and last to close, so that its final wait
    // keeps no window up.
    SqlitePreferenceStore m_Store;
    // Declared before the window, which must be destroyed while video is still running.
    SdlSubsystem m_Video{PrepareVideo()};
    SdlWindow m_Window;
    SdlGraphics m_Graphics;
    SdlRasteriser m_Rasteriser{FontFolder()};
    SdlAudio m_Audio;
    SdlHaptics m_Haptics;
    CurlHttpClient m_Http;
    SystemClock m_Clock;
    DesktopSystem m_System{OpenInBrowser};
    ThreadTaskRunner m_Tasks;
    SdlInput m_Input;

    std::string m_Icon;
    // Declared after the devices it refers to, so it is destroyed before them.
    Engine m_Engine;
    std::optional<Stopwatch::time_point> m_LastFrame;
    Stopwatch::time_point m_Deadline;
    Stopwatch::time_point m_ResizingUntil;
    bool m_Closed = false;
};

WindowHost::WindowHost(WindowSettings settings) : m_Loop(std::make_unique<Loop>(std::move(settings))) {}

WindowHost::~WindowHost() = default;

int WindowHost::Run() {
    return m_Loop->Run();
}

// Starts video for itself, so it does not depend on a Loop having opened a window. False means
// that no box was shown.
bool WindowHost::ShowMessage(const std::string& title, const std::string& message) {
    ChooseVideoDriver();
    const SdlSubsystem video(SDL_INIT_VIDEO);
    if (!video.IsRunning()) return false;
    // These have no screen, and SDL would go looking for another display to show the box on.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || driver == std::string_view("offscreen") || driver == std::string_view("dummy"))
        return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace strandix
