#include "engine/graphics/particle_system.h"
#include "puzzle/pieces/effects/pooled_particle.h"
#include "puzzle/pieces/pieces_fixture.h"

namespace strandix {
namespace {

using PooledEffects = PiecesFixture;

TEST_F(PooledEffects, EachPlaysOutBeforeItGoesBackToItsPool) {
    const std::pair<std::string_view, float> cases[] = {
        {"rotate_signal", 1}, {"dot_explode", 1}, {"dot_split", 1},     {"disapear_sparkle", 1},
        {"pop_explosion", 1}, {"flying_star", 3}, {"endgame_ready", 2},
    };
    for (const auto& [key, delay] : cases) {
        SCOPED_TRACE(key);
        auto* effect = PoolManager::Instance->Take<PooledParticle>(key);
        const auto& particles = *effect->Object().Get<ParticleSystem>();
        effect->Play({1, 2, 0}, delay);
        stage.Wait(0.1f);
        EXPECT_GT(particles.ParticleCount(), 0);
        EXPECT_TRUE(Coincide(effect->Object().Position(), {1, 2}));

        stage.Wait(delay - 0.15f);
        EXPECT_TRUE(effect->Object().IsActive());
        EXPECT_EQ(particles.ParticleCount(), 0);
        stage.Wait(0.1f);
        EXPECT_FALSE(effect->Object().IsActive());
        EXPECT_EQ(PoolManager::Instance->Take<PooledParticle>(key), effect);
    }
}

TEST_F(PooledEffects, OnlyAParticleSystemIsScaledAndAStrayEffectIsDestroyed) {
    const Vector3 scale{0.65f, 0.65f, 1};
    auto& star = *PoolManager::Instance->Take<PooledParticle>("flying_star");
    const Ref<PooledParticle> stray = stage.Add<PooledParticle>();
    star.Play({1, 1, 0}, scale, 1);
    stray->Play({1, 1, 0}, scale, 1);
    EXPECT_EQ(star.Object().LocalScale(), scale);
    EXPECT_EQ(stray->Object().LocalScale(), Vector3(1));

    stage.Wait(1.1f);
    EXPECT_FALSE(stray);
    star.Object().Add<FlyingStar>().Play({2, 0, 0});
    EXPECT_EQ(star.Object().LocalScale(), Vector3(1));
    EXPECT_TRUE(star.Object().Get<ParticleSystem>()->IsPlaying());
}

}  // namespace
}  // namespace strandix
