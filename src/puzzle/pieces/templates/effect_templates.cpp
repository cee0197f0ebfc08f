// The seven particle effects. Each is over before the delay after which its player gives it back.
#include <string>
#include <vector>

#include "common/look/sorting_layers.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/scene.h"
#include "puzzle/pieces/effects/pooled_particle.h"
#include "puzzle/pieces/templates/piece_art.h"
#include "puzzle/pieces/templates/piece_builders.h"

namespace strandix {
namespace {

using Emitters = std::vector<Emitter>;

constexpr Color kWhite = Color::White();
// Added to the violet of the sky, these two come out as gold and cream.
constexpr Color kAmber = Color::Hex(0xFFB428);
constexpr Color kCream = Color::Hex(0xFFDC82);
constexpr Color kAqua = Color::Hex(0x52D8FF);
constexpr Color kLilac = Color::Hex(0xA08CFF);

// Used for size: a spark is largest at 15% of its life, dips, flickers up again at 62% and ends at
// nothing. That is why the sparks that use it can keep their alpha at 1.
const Curve kTwinkle{{0, 0.2f}, {0.15f, 1, Ease::OutQuad}, {0.45f, 0.6f}, {0.62f, 0.85f}, {1, 0}};
// The easing holds the size back from falling at first: halfway through its life a particle still
// has 0.75 of it.
const Curve kShrink{{0, 1}, {1, 0, Ease::InQuad}};
const Curve kFadeLate{{0, 1}, {1, 0, Ease::InQuad}};
// Over a life of 0.3, a particle is at full strength from 0.09 to 0.24.
const Curve kFadeInAndOut{{0, 0}, {0.3f, 1}, {0.8f, 1}, {1, 0}};

// One glow that starts at 0.6 of its size and is full grown at 30% of its life, fading all the
// while. With size 2.6 and lifetime 0.3 it grows from 1.56 to 2.6 in 0.09.
Emitter Flash(Color color, float size, float lifetime) {
    return {.sprite = PieceArt("Effects/glow"),
            .colors = {color},
            .burst = 1,
            .lifetime = lifetime,
            .size = size,
            .sizeOverLife = {{0, 0.6f}, {0.3f, 1, Ease::OutQuad}},
            .alphaOverLife = {{0, 1}, {1, 0, Ease::OutQuad}}};
}

// A ring that grows from one width to another.
Emitter Wave(Color color, float from, float to, float lifetime, float delay = 0) {
    constexpr float kWidestSmallRing = 3.5f;
    // The final width picks the art: the wave of DotExplode ends at 3.3 and uses the small ring,
    // that of EndgameReady ends at 7.7 and uses the wide one. A width of exactly 3.5 still takes
    // the small ring.
    return {.sprite = PieceArt(to > kWidestSmallRing ? "Effects/wide_ring" : "Effects/ring"),
            .colors = {color},
            .delay = delay,
            .burst = 1,
            .lifetime = lifetime,
            .sizeOverLife = {{0, from}, {1, to, Ease::OutCirc}},
            .alphaOverLife = {{0, 1}, {1, 0}}};
}

// Streaks thrown out all round: the directions span 360 degrees, starting from 11. The length is
// passed as the particle's size, and each streak is turned to lie along its path. The strong drag
// makes them shoot out and then stall while they shrink and fade.
Emitter Rays(Color color, int count, Between speed, Between length) {
    return {.sprite = PieceArt("Effects/streak"),
            .colors = {color},
            .burst = count,
            .lifetime = {0.25f, 0.5f},
            .direction = {11, 371},
            .evenly = true,
            .radius = {0.3f, 0.7f},
            .speed = speed,
            .drag = 6,
            .size = length,
            .facesTravel = true,
            .sizeOverLife = kShrink,
            .alphaOverLife = kFadeLate};
}

// A bloom of long and short beams, which turns a little as it fades.
Emitter Beams(Color color, float size, float lifetime, float delay = 0) {
    // The spin of -35 turns a bloom that lives 0.36 by only about 13 degrees. The start angle is
    // picked from the full circle, so that one bloom need not look like the last.
    return {.sprite = PieceArt("Effects/beams"),
            .colors = {color},
            .delay = delay,
            .burst = 1,
            .lifetime = lifetime,
            .size = size,
            .rotation = {0, 360},
            .spin = -35,
            .sizeOverLife = {{0, 0.45f}, {1, 1, Ease::OutCirc}},
            .alphaOverLife = {{0.1f, 1}, {1, 0}}};
}

// Gold sparks whirl round a pivot.
Emitters RotateSignal() {
    // An orbit of -280 over a life of 0.7 carries each spark through 196 degrees, a little more
    // than half a turn. The wave is over at 0.55, before the sparks are.
    return {Wave(kAmber.Faded(0.7f), 1, 2, 0.55f),
            {.sprite = PieceArt("Effects/sparkle"),
             .colors = {kAmber, kCream},
             .burst = 6,
             .lifetime = 0.7f,
             .evenly = true,
             .radius = 0.6f,
             .speed = 0.4f,
             .orbit = -280,
             .size = 0.34f,
             .sizeOverLife = kTwinkle,
             .alphaOverLife = 1}};
}

// A firework, round the drops that the dot itself flings.
Emitters DotExplode() {
    // The flash, beams and wave are gone by 0.36, and the sparks and beads live on to 0.9 at most.
    // The beads have the stronger downward pull, 4 against 2.2, so they drop away beneath the
    // sparkles. Unlike the sparkles they are not spread evenly, which roughens the ring.
    return {Flash(kCream, 2.6f, 0.3f),
            Beams(kCream, 3.6f, 0.36f),
            Wave(kCream.Faded(0.55f), 1.2f, 3.3f, 0.34f),
            {.sprite = PieceArt("Effects/sparkle"),
             .colors = {kAmber, kCream, kWhite},
             .burst = 13,
             .lifetime = {0.55f, 0.9f},
             .evenly = true,
             .radius = {0.2f, 0.5f},
             .speed = {2, 6},
             .drag = 4,
             .gravity = {0, -2.2f},
             .size = {0.26f, 0.56f},
             .spin = {-120, 120},
             .sizeOverLife = kTwinkle,
             .alphaOverLife = 1},
            {.sprite = PieceArt("Effects/bead"),
             .colors = {kAmber, kCream},
             .burst = 16,
             .lifetime = {0.5f, 0.9f},
             .radius = 0.3f,
             .speed = {2, 7},
             .drag = 4,
             .gravity = {0, -4},
             .size = {0.05f, 0.11f},
             .sizeOverLife = kShrink,
             .alphaOverLife = 1}};
}

// A soft puff, and bubbles that drift up out of it.
Emitters DotSplit() {
    // The bubbles' gravity points up. Drag soon uses up the speed of the burst, and from then on
    // the lift carries them.
    return {{.sprite = PieceArt("Effects/glow"),
             .colors = {kLilac.Faded(0.4f)},
             .burst = 7,
             .lifetime = {0.4f, 0.6f},
             .evenly = true,
             .radius = 0.35f,
             .speed = 2,
             .drag = 5,
             .size = {0.8f, 1.1f}},
            {.sprite = PieceArt("Effects/bubble"),
             .colors = {kWhite, kLilac},
             .burst = 11,
             .lifetime = {0.5f, 0.9f},
             .evenly = true,
             .radius = 0.4f,
             .speed = {1.2f, 2.8f},
             .drag = 4,
             .gravity = {0, 2.4f},
             .size = {0.14f, 0.34f},
             .sizeOverLife = {{0, 0.3f}, {0.3f, 1, Ease::OutBack}},
             .alphaOverLife = kFadeLate}};
}

// What is left of a dot spirals down the portal.
Emitters DisappearSparkle() {
    // The negative speed draws the sparks inward: 1.7 over a life of 0.5 covers 0.85, which brings
    // them from a radius of 0.85 to 1.05 to within about 0.2 of the middle. The whirl's spin and
    // the sparks' orbit have the same sign, so both turn the same way. There are 9 sparks at once
    // and about 6 more over the next 0.25, the last of which is gone at 0.75.
    return {{.sprite = PieceArt("Dots/flash"),
             .colors = {kAqua},
             .burst = 1,
             .lifetime = 0.24f,
             .sizeOverLife = {{0, 1}, {1, 0, Ease::OutQuad}},
             .alphaOverLife = 1},
            {.sprite = PieceArt("Effects/whirl"),
             .colors = {kAqua},
             .burst = 1,
             .lifetime = 0.5f,
             .size = 2.3f,
             .spin = -620,
             .sizeOverLife = kShrink,
             .alphaOverLife = {{0, 0}, {0.15f, 1}}},
            {.sprite = PieceArt("Effects/sparkle"),
             .colors = {kAqua, kWhite, kLilac},
             .burst = 9,
             .rate = 24,
             .duration = 0.25f,
             .lifetime = 0.5f,
             .evenly = true,
             .radius = {0.85f, 1.05f},
             .speed = -1.7f,
             .orbit = -420,
             .size = {0.22f, 0.38f},
             .sizeOverLife = kTwinkle,
             .alphaOverLife = 1}};
}

// A crisp pop where it comes out again.
Emitters PopExplosion() {
    // The parts start together and end in steps: the flash at 0.3, the wave at 0.32, the rays by
    // 0.5 and the beads by 0.65.
    return {Flash(kAqua.Faded(0.7f), 2.6f, 0.3f),
            Wave(kAqua, 0.7f, 1.9f, 0.32f),
            Rays(kAqua, 11, {5, 10}, {0.5f, 0.9f}),
            {.sprite = PieceArt("Effects/bead"),
             .colors = {kWhite, kAqua, kLilac},
             .burst = 15,
             .lifetime = {0.35f, 0.65f},
             .evenly = true,
             .radius = 0.5f,
             .speed = {2, 6},
             .drag = 6,
             .size = {0.08f, 0.17f},
             .sizeOverLife = kShrink,
             .alphaOverLife = 1}};
}

// Stays behind in the sky.
Emitter StarDust(float delay, Between size) {
    // The larger size also sets how widely and how fast the dust scatters: {0.9, 1.9} gives a
    // radius of up to 0.95 and a speed of up to 1.9. A rate of 44 for 0.16 makes about 7 specks.
    // World space is what leaves them behind, as otherwise they would fly along with the star.
    return {.sprite = PieceArt("Effects/sparkle"),
            .colors = {kAmber, kCream},
            .delay = delay,
            .rate = 44,
            .duration = 0.16f,
            .lifetime = {0.45f, 0.9f},
            .radius = {0, size.max / 2},
            .speed = {0.2f, size.max},
            .size = size,
            .sizeOverLife = kTwinkle,
            .alphaOverLife = 1,
            .worldSpace = true};
}

// A node turns into a star, which sheds dust as it flies. Its object shrinks to nothing on the way, so the
// star and its dust grow to make up.
Emitters FlyingStarLight() {
    // The two showers of dust follow closely on each other, from 0.33 to 0.49 and from 0.5 to
    // 0.66, and the later one is larger because the object has shrunk further by then. The star
    // reaches 3.2 times its size of 2 at 92% of its life, about 0.74, so these figures have to be
    // tuned together with the object's own shrinking.
    return {Flash(kAmber, 3.4f, 0.45f),
            Wave(kCream.Faded(0.6f), 1, 2.8f, 0.35f),
            StarDust(0.33f, {0.35f, 0.75f}),
            StarDust(0.5f, {0.9f, 1.9f}),
            {.sprite = PieceArt("Effects/star"),
             .blend = Blend::Normal,
             .burst = 1,
             .lifetime = 0.8f,
             .size = 2,
             .rotation = -30,
             .spin = 150,
             .sizeOverLife = {{0, 0.4f}, {0.22f, 1, Ease::OutBack}, {0.4f, 1}, {0.92f, 3.2f, Ease::InQuad}},
             .alphaOverLife = 1}};
}

// The gathered light swells into one star, which bursts just as the constellation begins to show.
Emitters EndgameReady() {
    // The moment of the burst, on which the wave, the beams and the sparkles wait. Other times
    // below are matched to it by hand and have to move with it: the last streaks start at 0.38 and
    // live 0.3, so they are gone at 0.68, and the glow, with a life of 1, is brightest at 0.68.
    constexpr float kBloom = 0.68f;
    // The star draws in before it bursts: with a life of 0.9 it shrinks to 0.7 at about 0.63 and
    // flares to 1.4 at about 0.74, on either side of the bloom. The streaks fly inward, 7.5 over a
    // life of 0.3, or 2.25, so those that start nearest just reach the middle. The last sparkles
    // are gone at 1.88.
    return {{.sprite = PieceArt("Effects/glow"),
             .colors = {kAmber},
             .burst = 1,
             .lifetime = 1,
             .size = 5,
             .sizeOverLife = {{0, 0.45f}, {0.6f, 0.85f}, {0.85f, 1.4f, Ease::OutQuad}},
             .alphaOverLife = {{0, 0}, {0.1f, 0.45f}, {0.68f, 0.8f}, {1, 0}}},
            {.sprite = PieceArt("Effects/streak"),
             .colors = {kAmber, kCream},
             .burst = 14,
             .rate = 110,
             .duration = 0.38f,
             .lifetime = 0.3f,
             .evenly = true,
             .radius = {2.2f, 3.4f},
             .speed = -7.5f,
             .orbit = -110,
             .size = {0.6f, 1.2f},
             .facesTravel = true,
             .alphaOverLife = kFadeInAndOut},
            {.sprite = PieceArt("Effects/star"),
             .blend = Blend::Normal,
             .burst = 1,
             .lifetime = 0.9f,
             .size = 2.4f,
             .rotation = -110,
             .spin = 150,
             .sizeOverLife = {{0, 0.2f},
                              {0.15f, 0.65f, Ease::OutQuad},
                              {0.56f, 1.05f},
                              {0.7f, 0.7f},
                              {0.82f, 1.4f, Ease::OutQuad},
                              {1, 0}},
             .alphaOverLife = 1},
            Wave(kCream.Faded(0.8f), 0.8f, 7.7f, 0.6f, kBloom),
            Beams(kCream, 8.5f, 0.65f, kBloom),
            {.sprite = PieceArt("Effects/sparkle"),
             .colors = {kAmber, kCream, kLilac},
             .delay = kBloom,
             .burst = 34,
             .lifetime = {0.7f, 1.2f},
             .evenly = true,
             .radius = {0.3f, 0.9f},
             .speed = {3, 11},
             .drag = 3.2f,
             .orbit = 18,
             .size = {0.22f, 0.5f},
             .sizeOverLife = kTwinkle,
             .alphaOverLife = 1}};
}

// Gives the flying star a ribbon behind it, besides the dust that its emitters shed.
void AddStarTrail(SceneObject& object) {
    auto& trail = object.Add<TrailRenderer>();
    trail.sprite = PieceArt("Effects/trail");
    trail.width = 1.9f;
    trail.time = 0.34f;

    // One step below the particles, which Define puts at order 0. The layer has to be the one that
    // flying_star is defined with, or the order would no longer place the trail behind the star.
    trail.SetSorting(SortingLayers::UI, -1);
}

// Builds one inactive template object and pairs it with its key. The same key names the template,
// the item and the particle's m_ItemKey, so the three agree.
ItemTemplate Define(SceneObject& parent, const std::string& key, std::string_view layer, Emitters emitters,
                    Builder addExtras = {}) {
    // The key, the emitters and the extras are copied into the builder, but the layer is only a
    // view, so its text has to last for as long as the builder is used.
    const auto builder = [=](SceneObject& object) {
        object.SetActive(false);
        object.Add<PooledParticle>().m_ItemKey = key;
        auto& particles = object.Add<ParticleSystem>();
        particles.emitters = emitters;
        particles.SetSorting(layer, 0);
        // Runs last, when the particle system is already in place. An effect without extras passes
        // an empty builder, which is skipped.
        if (addExtras) addExtras(object);
    };
    // Get finds the PooledParticle that the builder has just added, so the builder must go on
    // adding one.
    return {key, Scene::BuildTemplate(key, builder, parent).Get<PooledParticle>()};
}

}  // namespace

std::vector<ItemTemplate> BuildEffectTemplates(SceneObject& parent) {
    using SortingLayers::Effects;
    // The last two play while the end-of-level screen is up.
    using SortingLayers::UI;
    // Only flying_star passes extras. An effect that is moved to another layer here takes its
    // particles along, but not a trail, which sets its own layer.
    return {
        Define(parent, "rotate_signal", Effects, RotateSignal()),
        Define(parent, "dot_explode", Effects, DotExplode()),
        Define(parent, "dot_split", Effects, DotSplit()),
        Define(parent, "disapear_sparkle", Effects, DisappearSparkle()),
        Define(parent, "pop_explosion", Effects, PopExplosion()),
        Define(parent, "flying_star", UI, FlyingStarLight(), AddStarTrail),
        Define(parent, "endgame_ready", UI, EndgameReady()),
    };
}

}  // namespace strandix
