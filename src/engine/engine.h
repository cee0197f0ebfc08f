// The engine: it owns the scene and the services around it, and runs them one frame at a time. A host feeds
// it time and input, so the same seed and input give the same game, with or without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/devices/devices.h"
#include "engine/system/pointer.h"
#include "engine/system/screen.h"

namespace strandix {

struct DrawList;

struct EngineSettings {
    // Searched in order.
    std::vector<std::filesystem::path> assetFolders;
    // From back to front.
    std::vector<std::string> sortingLayers{"Default"};
    ScreenMetrics screen;
    std::uint64_t seed = 0;
};

struct FrameInput {
    float deltaTime = 0;
    PointerState pointer;
    std::string typed;
    bool draw = true;
};

class Engine {
public:
    Engine(const Devices& devices, EngineSettings settings);
    ~Engine();

    // In order: finished HTTP and worker jobs, UI input, fixed steps, updates, tweens, routines, late
    // updates, drawing, end-of-frame routines, destruction, and the commit of the preferences. Components
    // start before the first of these phases that finds them live.
    void RunFrame(const FrameInput& input);
    // The scene as it is now, for the graphics device.
    const DrawList& BuildDrawList();

    void SetScreen(const ScreenMetrics& metrics);
    // A host runs no frames while the app is paused.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_Paused; }
    void SetFocused(bool focused);
    // Delivers a pause and then the quit, once.
    void Quit();

private:
    struct Services;

    std::unique_ptr<Services> m_Services;
    bool m_Paused = false;
    bool m_Focused = true;
    bool m_HasQuit = false;
};

}  // namespace strandix
