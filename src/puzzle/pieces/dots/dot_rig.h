// The names that the jelly dot and its skeleton agree on.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "puzzle/levels/piece_kinds.h"

namespace strandix::DotRig {

// Animations: popping in, breathing, the wobble when touched, holding still, being collected, splitting.
inline constexpr std::string_view kAppear = "scale";
inline constexpr std::string_view kIdle = "idle";
inline constexpr std::string_view kWobble = "idle_manh";
inline constexpr std::string_view kStand = "stand";
inline constexpr std::string_view kCollect = "match_3";
inline constexpr std::string_view kSplit = "change_color_center";

// How the names of the two-coloured skins begin.
inline constexpr std::string_view kPairSkins = "Double/";

// For one colour or more. A pair without a skin of its own wears its first colour's, and no colour is grey.
std::string SkinName(std::span<const DotColor> colors);

}  // namespace strandix::DotRig
