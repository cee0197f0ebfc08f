#include "sounds/effects.h"

#include <cmath>
#include <initializer_list>
#include <span>

namespace strandix {
namespace {

// Quiet enough for three effects to overlap without clipping.
constexpr double kLoudness = -20;
// What the player hears all the time sits a little below the rewards.
constexpr double kRoutineLoudness = -22;

// Semitones above C.
enum Degree { C = 0, D = 2, E = 4, G = 7, A = 9 };

double Pitch(Degree degree, int octave) {
    constexpr double kA4 = 440;
    return kA4 * std::exp2(octave - 4 + (degree - A) / 12.0);
}

constexpr Partial kBubble[] = {{1, 1, 1}, {2, 0.22, 1.6}, {3, 0.06, 2.5}};
constexpr Partial kWood[] = {{1, 1, 1}, {4, 0.3, 3.5}, {9.2, 0.06, 8}};
constexpr Partial kHarp[] = {{1, 1, 1}, {2, 0.4, 1.8}, {3, 0.18, 3}, {4, 0.08, 4.5}, {5, 0.03, 7}};
// The second partial beats slowly against the first, which makes the chime shimmer.
constexpr Partial kChime[] = {{1, 1, 1}, {1.003, 0.3, 0.8}, {2, 0.2, 1.7}, {4.02, 0.08, 4}};

// Plays `pitches` one after another, `gap` seconds apart, each `swell` times as loud as the last.
void AddRun(Clip& clip, std::span<const Partial> timbre, Tone tone, double gap, double swell,
            std::initializer_list<double> pitches) {
    for (const double pitch : pitches) {
        tone.frequency = pitch;
        clip.Add(timbre, tone);
        tone.start += gap;
        tone.gain *= swell;
    }
}

// A dry wooden tap, short enough to be repeated ten times a second.
Clip ButtonPressed() {
    Clip clip(0.16);
    clip.Add(kWood, {.frequency = Pitch(G, 5), .attack = 0.002, .decay = 0.03});
    clip.Add(kBubble, {.frequency = Pitch(G, 4), .gain = 0.4, .decay = 0.02, .bend = 0.3});
    clip.Master(kRoutineLoudness);
    return clip;
}

// A drop of jelly that slides up to its note, and a small rebound.
Clip DotMove() {
    Clip clip(0.3);
    clip.Add(kBubble, {.frequency = Pitch(C, 5), .attack = 0.012, .decay = 0.05, .bend = -1});
    clip.Add(kBubble, {.start = 0.085, .frequency = Pitch(G, 5), .gain = 0.2, .decay = 0.03, .bend = -0.5});
    clip.Reverberate(0.3, 0.2);
    clip.Master(kRoutineLoudness);
    return clip;
}

// A pop, then one rising chime for each of the three dots.
Clip DotCollected() {
    Clip clip(1.0);
    clip.Add(kBubble, {.frequency = Pitch(C, 4), .decay = 0.045, .bend = 1.2, .bendTime = 0.01});
    AddRun(clip, kChime, {.start = 0.015, .gain = 0.45, .decay = 0.14}, 0.06, 1.1,
           {Pitch(E, 5), Pitch(G, 5), Pitch(C, 6)});
    clip.Reverberate(0.9, 0.45);
    clip.Master(kLoudness);
    return clip;
}

// A rubbery stretch that snaps into two drops, one high and one low.
Clip DotSplit() {
    Clip clip(0.5);
    clip.Add(
        kHarp,
        {.frequency = Pitch(A, 4), .gain = 1.3, .attack = 0.1, .decay = 0.05, .bend = -1, .bendTime = 0.06});
    AddRun(clip, kBubble, {.start = 0.11, .decay = 0.035, .bend = -0.7, .bendTime = 0.008}, 0.085, 1,
           {Pitch(A, 5), Pitch(D, 5)});
    clip.Reverberate(0.4, 0.25);
    clip.Master(kRoutineLoudness);
    return clip;
}

// One high twinkle with a grace note.
Clip ZodiacStarSpawn() {
    Clip clip(0.7);
    AddRun(clip, kChime, {.gain = 0.4, .attack = 0.003, .decay = 0.08}, 0.035, 2.2,
           {Pitch(A, 5), Pitch(E, 6)});
    clip.Reverberate(0.7, 0.4);
    clip.Master(kRoutineLoudness);
    return clip;
}

// A harp sweeps up the scale as the stars take off.
Clip ZodiacAllStarAppear() {
    Clip clip(1.7);
    AddRun(clip, kHarp, {.decay = 0.18}, 0.055, 0.96,
           {Pitch(G, 4), Pitch(A, 4), Pitch(C, 5), Pitch(D, 5), Pitch(E, 5), Pitch(G, 5), Pitch(A, 5),
            Pitch(C, 6), Pitch(D, 6), Pitch(E, 6), Pitch(G, 6)});
    clip.Reverberate(1.5, 0.6);
    clip.Master(kLoudness);
    return clip;
}

// A short fanfare that lands on a warm chord, with sparks falling from it.
Clip ZodiacComplete() {
    constexpr double kLanding = 0.33;
    Clip clip(2.8);
    AddRun(clip, kChime, {.gain = 0.7, .decay = 0.2}, kLanding / 3, 1.05,
           {Pitch(G, 4), Pitch(C, 5), Pitch(G, 5)});
    AddRun(clip, kHarp, {.start = kLanding, .gain = 0.35, .attack = 0.03, .decay = 0.8}, 0.012, 1,
           {Pitch(C, 3), Pitch(G, 3), Pitch(E, 4), Pitch(C, 5)});
    AddRun(clip, kChime, {.start = kLanding, .gain = 0.5, .decay = 0.55}, 0.02, 1,
           {Pitch(E, 5), Pitch(C, 6)});
    AddRun(clip, kChime, {.start = 0.62, .gain = 0.2, .decay = 0.14}, 0.12, 0.85,
           {Pitch(C, 7), Pitch(G, 6), Pitch(A, 6), Pitch(E, 6), Pitch(G, 6), Pitch(C, 6)});
    clip.Reverberate(2.0, 0.6);
    clip.Master(kLoudness);
    return clip;
}

}  // namespace

std::vector<SoundEffect> ComposeSoundEffects() {
    return {
        {"button_pressed", ButtonPressed()},      {"dot_move", DotMove()},
        {"dot_collected", DotCollected()},        {"dot_split", DotSplit()},
        {"zodiac_star_spawn", ZodiacStarSpawn()}, {"zodiac_all_star_appear", ZodiacAllStarAppear()},
        {"zodiac_complete", ZodiacComplete()},
    };
}

}  // namespace strandix
