// The game's sound effects, written as little scores. All notes come from the pentatonic scale of
// C major, so effects that overlap still agree.
#pragma once

#include <string>
#include <vector>

#include "sounds/clip.h"

namespace strandix {

struct SoundEffect {
    std::string name;
    Clip clip;
};

std::vector<SoundEffect> ComposeSoundEffects();

}  // namespace strandix
