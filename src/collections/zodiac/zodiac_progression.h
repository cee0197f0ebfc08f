// Every block of ten levels earns one sign, a line a level. Nothing of this is stored: it all follows from
// the level number.
#pragma once

#include <utility>

namespace strandix {

class ZodiacProgression {
public:
    static constexpr int kLevelsPerSign = 10;

    // The sign of a level, counted from 1, and how many of its lines stand once the level is won or lost.
    static std::pair<int, int> ComputeZodiac(int gameLevel, bool resultWin);

    // The state of one sign while `gameLevel` is being played.
    ZodiacProgression(int zodiacId, int gameLevel) { Set(zodiacId, gameLevel); }
    void Set(int zodiacId, int gameLevel);

    bool IsUnlocked() const { return m_Natural + 1 >= m_ZodiacId; }
    // True already during the sign's tenth level.
    bool IsFinished() const { return m_ZodiacId <= m_Natural; }
    int NumOfLine() const { return m_Remainer == 0 ? kLevelsPerSign : m_Remainer; }

private:
    int m_Level = 0;
    int m_ZodiacId = 0;
    // The level divided by ten, and what is left over.
    int m_Natural = 0;
    int m_Remainer = 0;
};

}  // namespace strandix
