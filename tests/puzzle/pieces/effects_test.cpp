/*
 * Plays pooled particle effects and watches them frame by frame until they go back to their pool.
 * An effect must show particles, have none left in its last active frame, and be inactive when its
 * time is up. Board effects are started by kind and then looked up in the scene by key, while the
 * others are taken from the pool directly and given a lifetime. A last test covers scaling and an
 * effect that belongs to no pool.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/graphics/particle_system.h"
#include "puzzle/board/board_effects.h"
#include "puzzle/pieces/effects/pooled_particle.h"
#include "puzzle/pieces/pieces_fixture.h"

namespace strandix {
namespace {

using PooledEffects = PiecesFixture;

constexpr float kFrame = HeadlessHost::kFrameTime;

// How an effect plays out: whether it shows particles, whether they are all gone before it goes back to its
// pool, and when it goes back.
struct PlayOut {
    int peakParticles = 0;
    // Stays at -1 if the effect was never seen active, so that such a run cannot pass for one that
    // ended with no particles.
    int particlesAtTheEnd = -1;
    // Empty if the effect was still active when the wait ran out.
    std::optional<float> returnedAfter;
};

PlayOut WatchPlayOut(Stage& stage, const PooledParticle& effect) {
    PlayOut playOut;
    const auto& particles = *effect.Object().Get<ParticleSystem>();
    playOut.returnedAfter = stage.WaitUntil(
        [&] {
            // Leaving before the counts are read keeps the number from the last frame in which the
            // effect was active.
            if (!effect.Object().IsActive()) return true;
            playOut.peakParticles = std::max(playOut.peakParticles, particles.ParticleCount());
            playOut.particlesAtTheEnd = particles.ParticleCount();
            return false;
        },
        5);
    return playOut;
}

// The one effect of this key that is showing.
PooledParticle* Showing(std::string_view key) {
    std::vector<PooledParticle*> shown;
    for (PooledParticle* effect : Scene::Root().GetInChildren<PooledParticle>()) {
        if (effect->IsLive() && effect->GetKey() == key) shown.push_back(effect);
    }
    // Null stands for none as well as for several, so a leftover effect with the same key makes
    // the caller's check fail.
    return shown.size() == 1 ? shown.front() : nullptr;
}

TEST_F(PooledEffects, EachEffectOfTheBoardPlaysOutAndGoesBackToItsPoolASecondLater) {
    // The explosion of a collected dot goes back too, so that merges do not pile up finished effects.
    const std::pair<BoardEffect, std::string_view> cases[] = {
        {BoardEffect::RotateSignal, "rotate_signal"}, {BoardEffect::DotExplode, "dot_explode"},
        {BoardEffect::DotSplit, "dot_split"},         {BoardEffect::DisappearSparkle, "disapear_sparkle"},
        {BoardEffect::PopExplosion, "pop_explosion"},
    };
    for (const auto& [kind, key] : cases) {
        SCOPED_TRACE(key);
        PlayEffect(kind, {1, 2, 0});
        PooledParticle* const effect = Showing(key);
        ASSERT_TRUE(effect);
        EXPECT_TRUE(Coincide(effect->Object().Position(), {1, 2}));

        const PlayOut playOut = WatchPlayOut(stage, *effect);
        EXPECT_GT(playOut.peakParticles, 0);
        EXPECT_EQ(playOut.particlesAtTheEnd, 0);
        ASSERT_TRUE(playOut.returnedAfter);
        // The effect is polled while the stage runs, so the measured time may be off by one frame.
        EXPECT_NEAR(*playOut.returnedAfter, 1, kFrame);
        // Getting the same object from the pool shows that it really went back and was not merely
        // hidden.
        EXPECT_EQ(PoolManager::Instance->Take<PooledParticle>(key), effect);
    }
}

TEST_F(PooledEffects, TheEffectsOfTheEndOfALevelPlayOutWithinTheTimeTheyAreGiven) {
    // Both lifetimes are below the five seconds for which the playout is watched.
    const std::pair<std::string_view, float> cases[] = {{"endgame_ready", 2}, {"flying_star", 3}};
    for (const auto& [key, lifetime] : cases) {
        SCOPED_TRACE(key);
        auto* effect = PoolManager::Instance->Take<PooledParticle>(key);
        effect->Play({1, 2, 0}, lifetime);
        const PlayOut playOut = WatchPlayOut(stage, *effect);
        EXPECT_GT(playOut.peakParticles, 0);
        EXPECT_EQ(playOut.particlesAtTheEnd, 0);
        EXPECT_TRUE(playOut.returnedAfter);
    }
}

TEST_F(PooledEffects, OnlyAParticleSystemIsScaledAndAStrayEffectIsDestroyed) {
    const Vector3 scale{0.65f, 0.65f, 1};
    auto& star = *PoolManager::Instance->Take<PooledParticle>("flying_star");
    // This object is made on the stage and has no particle system, so it keeps its scale of 1 and
    // has no pool to return to.
    const Ref<PooledParticle> stray = stage.Add<PooledParticle>();
    star.Play({1, 1, 0}, scale, 1);
    stray->Play({1, 1, 0}, scale, 1);
    EXPECT_EQ(star.Object().LocalScale(), scale);
    EXPECT_EQ(stray->Object().LocalScale(), Vector3(1));

    // Just past the lifetime of one second, the stray object is destroyed and its Ref tests false.
    // The star has only gone back to its pool, so it can be used again below.
    stage.Wait(1.1f);
    EXPECT_FALSE(stray);
    // The star still has the scale of 0.65 from its last use, which a new flight must reset to 1.
    star.Object().Add<FlyingStar>().Play({2, 0, 0});
    EXPECT_EQ(star.Object().LocalScale(), Vector3(1));
    EXPECT_TRUE(star.Object().Get<ParticleSystem>()->IsPlaying());
}

}  // namespace
}  // namespace strandix
