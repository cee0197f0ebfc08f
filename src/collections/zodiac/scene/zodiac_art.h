// The art that the constellation views are built from, and the order in which it is drawn.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace strandix::ZodiacArt {

// From back to front.
enum class Depth { Nebula, Rays, Ring, Figure, Outline, NameTag, Lines, Halos, Stars, Sparkles };

inline constexpr Color kStarlight = Color::Hex(0xFFF6DC);
inline constexpr Color kAmber = Color::Hex(0xFFB04A);
inline constexpr Color kViolet = Color::Hex(0xA06BFF);

// A picture of Art/Zodiac, which is made ready ahead of need.
const Sprite* Load(std::string_view name);
// The astrological symbol of a sign, such as "Leo", in white.
const Sprite* LoadSymbol(std::string_view signName);

void SetDepth(Renderer& renderer, Depth depth);
// A new child that shows a sprite; a light adds its colour to what is behind it.
SpriteRenderer& AddPicture(SceneObject& parent, std::string name, const Sprite* sprite, Depth depth);
SpriteRenderer& AddLight(SceneObject& parent, std::string name, const Sprite* sprite, Depth depth,
                         Color color);
// A new child with particles that fly over everything else.
ParticleSystem& AddParticles(SceneObject& parent, std::string name);
// Turns the object for ever: counterclockwise, or clockwise for a negative period.
void Revolve(SceneObject& object, float secondsPerTurn);

}  // namespace strandix::ZodiacArt
