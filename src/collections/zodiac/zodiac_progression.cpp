/*
 * Splits a level number by integer division into a sign and a place within its block.
 */
#include "collections/zodiac/zodiac_progression.h"

namespace strandix {

std::pair<int, int> ZodiacProgression::ComputeZodiac(int gameLevel, bool resultWin) {
    if (gameLevel <= 0) return {1, 0};
    const int levelsBefore = gameLevel - 1;
    // Level 10 won gives 9 / 10 + 1 = sign 1 with 9 % 10 + 1 = 10 lines; level 11 lost gives sign
    // 2 with none.
    return {levelsBefore / kLevelsPerSign + 1, levelsBefore % kLevelsPerSign + (resultWin ? 1 : 0)};
}

void ZodiacProgression::Set(int zodiacId, int gameLevel) {
    m_Level = gameLevel;
    m_ZodiacId = zodiacId;
    m_Natural = m_Level / kLevelsPerSign;
    m_Remainer = m_Level % kLevelsPerSign;
}

}  // namespace strandix
