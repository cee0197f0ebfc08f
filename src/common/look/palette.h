// The colours of the night sky and of everything set against it.
#pragma once

#include "engine/core/color.h"

namespace strandix::Palette {

inline constexpr Color SkyTop = Color::Hex(0x0C0D2E);
inline constexpr Color SkyMiddle = Color::Hex(0x1B1A52);
inline constexpr Color SkyBottom = Color::Hex(0x2E2068);

inline constexpr Color Panel = Color::Hex(0x22245E);
inline constexpr Color PanelEdge = Color::Hex(0x4B4F93);
inline constexpr Color NodeRing = Color::Hex(0x6D72C4);

inline constexpr Color Text = Color::Hex(0xF4F1FF);
inline constexpr Color QuietText = Color::Hex(0xA9ADE6);
inline constexpr Color Gold = Color::Hex(0xF3C969);

}  // namespace strandix::Palette
