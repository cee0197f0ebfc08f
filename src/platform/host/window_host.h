// Runs the engine in a window, in real time, on the machine's own devices.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace strandix {

struct WindowSettings {
    // Its screen size is the usual size of the window, which shrinks to fit a small display.
    EngineSettings engine;
    // In place of that, exactly this size.
    std::optional<Vector2Int> size;
    std::filesystem::path dataFolder;
    std::string title;
    // A sprite's path.
    std::string icon;
};

class WindowHost {
public:
    // Throws std::runtime_error, with a line fit to show, when there is no display or no way to draw on it;
    // before it opens anything, FolderInUse when another game is using the data folder.
    explicit WindowHost(WindowSettings settings);
    ~WindowHost();

    // Runs frames until the window is closed, SIGINT or SIGTERM arrives, or the game asks to end. Delivers
    // the pause and the quit, and returns the exit code.
    int Run();

    // For a problem that ends the game before it has a window: shows it in a message box, and returns once
    // the player has closed it. Returns false when there is no display to show it on.
    static bool ShowMessage(const std::string& title, const std::string& message);

private:
    class Loop;

    std::unique_ptr<Loop> m_Loop;
};

}  // namespace strandix
