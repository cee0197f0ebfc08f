// The game's sorting layers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace strandix::SortingLayers {

inline constexpr std::string_view Sky = "Sky";
// Lines and nodes.
inline constexpr std::string_view Background = "Background";
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view Dot = "Dot";
// Particles, and the marks that must show over a dot.
inline constexpr std::string_view Effects = "Effects";
inline constexpr std::string_view Screens = "Screens";
// What the tutorial lifts above its screen.
inline constexpr std::string_view UI = "UI";
// The fade and the loading screen.
inline constexpr std::string_view Overlay = "Overlay";
inline constexpr std::string_view Advertisements = "Advertisements";

inline std::vector<std::string> BackToFront() {
    const auto layers = {Sky, Background, Default, Dot, Effects, Screens, UI, Overlay, Advertisements};
    return {layers.begin(), layers.end()};
}

}  // namespace strandix::SortingLayers
