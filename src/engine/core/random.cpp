/*
 * Steps a 64-bit state and scrambles a copy of it into each number, which the ranges then scale.
 */
#include "engine/core/random.h"

namespace strandix {

std::uint64_t RandomStream::Next() {
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBULL;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because `max - min` can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) {
    // 24 bits fit a float exactly, so 0 gives `min` and 16777215 gives `max`.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

Random::Random(std::uint64_t seed) : m_Seeds(seed), m_Global(m_Seeds.Next()), m_Cosmetic(m_Seeds.Next()) {}

}  // namespace strandix
