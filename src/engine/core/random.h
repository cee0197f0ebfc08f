// The engine's random numbers. Everything follows from the seed that the engine was started with.
#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace strandix {

// A small generator (SplitMix64) that gives the same numbers on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : m_State(seed) {}

    std::uint64_t Next();
    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    // From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t m_State;
};

class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed);

    static int Range(int min, int max) { return Self().m_Global.Range(min, max); }
    static float Range(float min, float max) { return Self().m_Global.Range(min, max); }

    // A seed for a generator of the caller's own.
    static std::uint64_t NewSeed() { return Self().m_Seeds.Next(); }
    // For sparks and wobbles: drawing from it never changes what happens in the game.
    static RandomStream& Cosmetic() { return Self().m_Cosmetic; }

private:
    RandomStream m_Seeds;
    RandomStream m_Global;
    RandomStream m_Cosmetic;
};

}  // namespace strandix
