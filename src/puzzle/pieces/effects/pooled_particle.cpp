/*
 * Switches on an effect's object, places it and starts its particles; the delayed forms also hand
 * it to the pool's release at once.
 */
#include "puzzle/pieces/effects/pooled_particle.h"

#include "common/pools/pool_manager.h"
#include "engine/graphics/particle_system.h"

namespace strandix {

void PooledEffect::Show(Vector3 position, std::optional<Vector3> scale) {
    Object().SetActive(true);
    Object().SetPosition(position);

    auto* particles = Object().Get<ParticleSystem>();
    // Without a particle system the object is still shown and placed, but the scale is not
    // applied.
    if (!particles) return;
    if (scale) Object().SetLocalScale(*scale);
    particles->Play();
}

void PooledParticle::Play(Vector3 position, float delayDestroyTime) {
    Show(position);
    PoolManager::Instance->Release(*this, delayDestroyTime);
}

void PooledParticle::Play(Vector3 position, Vector3 scale, float delayDestroyTime) {
    Show(position, scale);
    PoolManager::Instance->Release(*this, delayDestroyTime);
}

}  // namespace strandix
