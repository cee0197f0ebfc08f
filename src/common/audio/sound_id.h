// The numbers under which the AudioManager knows its clips.
#pragma once

namespace strandix {

enum class SoundId {
    None = 0,

    MusicGroup = 0,
    Background1 = 1,
    Background2 = 2,

    ButtonPressed = 50,

    SoundGroup = 100,
    DotMove = 101,
    DotCollected = 102,
    DotSplit = 103,
    ZodiacStarSpawn = 110,
    ZodiacComplete = 111,
    ZodiacAllStarApear = 112,
};

}  // namespace strandix
