/*
 * Describes the explosion that opens a drawing and the celebration of a completed sign, as
 * particle emitters and animator states. Small helpers give the curves and emitters that recur;
 * their curves run over a particle's life from 0 to 1, whatever its lifetime. The explosion is
 * left hidden for its user to show and play, while the celebration starts with its parent. Both
 * take their measure from the same ring radius.
 */
#include "collections/zodiac/scene/zodiac_effects.h"

#include "collections/zodiac/scene/zodiac_art.h"
#include "common/look/palette.h"
#include "engine/animation/animator.h"

namespace strandix {

namespace {

using namespace ZodiacArt;

constexpr float kRingRadius = 3.8f;

// Grows from nothing to full size in the first fifth of a life, then shrinks away: a particle that
// lives 2 s is largest at 0.4 s.
Curve Twinkle() {
    return {{0, 0}, {0.2f, 1, Ease::OutQuad}, {1, 0}};
}

// A ring of light that spreads from the middle to a radius.
Emitter Wave(Color color, float radius, float delay, float lifetime) {
    // A size is a full width, hence twice the radius. With a radius of 5.5, the wave grows from
    // 0.55 to 11 units across and begins to fade after a fifth of its life.
    return {.sprite = Load("wave"),
            .colors = {color},
            .delay = delay,
            .burst = 1,
            .lifetime = lifetime,
            .size = 2 * radius,
            .sizeOverLife = {{0, 0.05f}, {1, 1, Ease::OutCirc}},
            .alphaOverLife = {{0.2f, 1}, {1, 0}}};
}

Emitter Flash(const Sprite* sprite, Color color, float size, float lifetime) {
    // Peaks after a quarter of its life, then shrinks a little while it fades. A flash of size 8
    // that lasts 0.9 s starts at 3.2, reaches 8 at 0.225 s and ends at 5.6.
    return {.sprite = sprite,
            .colors = {color},
            .burst = 1,
            .lifetime = lifetime,
            .size = size,
            .sizeOverLife = {{0, 0.4f}, {0.25f, 1, Ease::OutQuad}, {1, 0.7f}},
            .alphaOverLife = {{0.15f, 1}, {1, 0}}};
}

void AddStarShower(SceneObject& parent) {
    ParticleSystem& shower = AddParticles(parent, "Shower");
    // Nothing calls `Play` on the shower; it relies on being enabled together with its parent.
    shower.playOnEnable = true;
    const std::vector<Color> golds{kStarlight, Palette::Gold, kAmber};
    // The wave, streaks and stars are single bursts. The glints set in after 0.4 s and are
    // endless, so they last as long as the parent is shown.
    shower.emitters = {
        Wave(Palette::Gold, 5.5f, 0, 1),
        {.sprite = Load("streak"),
         .colors = golds,
         .burst = 36,
         .lifetime = {0.5f, 0.8f},
         .evenly = true,
         .radius = kRingRadius,
         .speed = {2, 5},
         .drag = 4,
         .size = {0.5f, 1},
         .facesTravel = true},
        {.sprite = Load("star"),
         .colors = golds,
         .burst = 70,
         .lifetime = {1.2f, 2.2f},
         .radius = {1.5f, 3.2f},
         .speed = {2, 6.5f},
         .drag = 2.6f,
         .gravity = {0, -1.6f},
         .size = {0.18f, 0.5f},
         .spin = {-140, 140},
         .sizeOverLife = Twinkle(),
         .alphaOverLife = 1},
        {.sprite = Load("glint"),
         .colors = golds,
         .delay = 0.4f,
         .rate = 7,
         .endless = true,
         .lifetime = {1.2f, 2.2f},
         .radius = {1, kRingRadius},
         .gravity = {0, 0.15f},
         .size = {0.3f, 0.7f},
         .sizeOverLife = Twinkle(),
         .alphaOverLife = 0.9f},
    };
}

}  // namespace

ParticleSystem& AddExplosion(SceneObject& parent) {
    ParticleSystem& explosion = AddParticles(parent, "Explosion");
    // The longest lives here last 1.1 s. A drawing waits 0.75 s and at least 0.05 s more before
    // its first line grows for 0.5 s, so that line is whole after 1.3 s at the earliest.
    explosion.emitters = {
        Flash(Load("haze"), kViolet, 8, 0.9f),
        Flash(Load("haze"), kAmber, 4, 0.55f),
        Flash(Load("flare"), kStarlight, 6, 0.45f),
        Wave(kStarlight, kRingRadius + 0.15f, 0, 0.7f),
        Wave(kViolet, kRingRadius - 0.4f, 0.12f, 0.7f),
        {.sprite = Load("streak"),
         .colors = {kStarlight, Palette::Gold},
         .burst = 22,
         .lifetime = {0.35f, 0.6f},
         .evenly = true,
         .radius = 0.4f,
         .speed = {8, 14},
         .drag = 4,
         .size = {0.7f, 1.3f},
         .facesTravel = true},
        {.sprite = Load("star"),
         .colors = {kStarlight, Palette::Gold, Palette::QuietText},
         .burst = 46,
         .lifetime = {0.7f, 1.1f},
         .speed = {3, 13},
         .drag = 3.8f,
         .orbit = {10, 35},
         .size = {0.14f, 0.4f},
         .spin = {-120, 120},
         .sizeOverLife = Twinkle(),
         .alphaOverLife = 1},
    };
    // Hidden until `ZodiacAnimation::Explode` shows it and calls `Play`.
    explosion.Object().SetActive(false);
    return explosion;
}

void AddCelebration(SceneObject& parent) {
    constexpr float kSecondsPerTurn = 70;
    // A parent of its own for the rays: the animator below scales it, while `Revolve` turns the
    // rays inside it.
    SceneObject& sunburst = parent.AddChild("Sunburst");
    SpriteRenderer& rays = AddLight(sunburst, "Rays", Load("rays"), Depth::Rays, kAmber);
    Revolve(rays.Object(), -kSecondsPerTurn);
    SpriteRenderer& gilding = AddPicture(parent, "Gilding", Load("ring_gold"), Depth::Outline);

    auto& animator = parent.Add<Animator>();
    // Ends with the rays at 0.55, the value at which Bask starts and finishes, so that neither the
    // change of state nor the loop flickers.
    animator.AddState("Rise", 1.6f, Playback::Once)
        .Scale(sunburst, {{0, 0.5f}, {0.5f, 1.25f, Ease::OutCirc}, {1.6f, 1}})
        .Alpha(rays, {{0, 0.4f}, {0.25f, 1}, {1.6f, 0.55f}})
        .Alpha(gilding, {{0, 0}, {0.2f, 1}})
        .Then("Bask");
    animator.AddState("Bask", 4, Playback::Loop).Alpha(rays, {{0, 0.55f}, {2, 0.35f}, {4, 0.55f}});

    AddStarShower(parent);
}

}  // namespace strandix
