// The pooled particle effects that the board plays.
#pragma once

#include "engine/core/math.h"

namespace strandix {

enum class BoardEffect { RotateSignal, DotExplode, DotSplit, DisappearSparkle, PopExplosion };

// It goes back to its pool once it has played. One that has no pool is left out.
void PlayEffect(BoardEffect effect, Vector3 position);

}  // namespace strandix
