/*
 * Plays a short effect at a position, with a particle taken from the pool whose key belongs to
 * that effect.
 */
#include "puzzle/board/board_effects.h"

#include "common/pools/pool_manager.h"
#include "puzzle/pieces/effects/pooled_particle.h"

namespace strandix {
namespace {

constexpr float kEffectLifetime = 1;

const char* PoolKey(BoardEffect effect) {
    switch (effect) {
        case BoardEffect::RotateSignal: return "rotate_signal";
        case BoardEffect::DotExplode: return "dot_explode";
        case BoardEffect::DotSplit: return "dot_split";
        case BoardEffect::DisappearSparkle: return "disapear_sparkle";
        case BoardEffect::PopExplosion: return "pop_explosion";
    }
    // Reached only by a value outside the enum, since the switch returns for each named effect.
    return "";
}

}  // namespace

void PlayEffect(BoardEffect effect, Vector3 position) {
    if (auto* particle = PoolManager::Instance->Take<PooledParticle>(PoolKey(effect)))
        particle->Play(position, kEffectLifetime);
}

}  // namespace strandix
