// One sign of the zodiac as it is packaged: its pictures, its stars, and the lines that join them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

namespace strandix {

struct ZodiacPointData {
    // What the lines know this star by.
    int index = 0;
    Vector3 position{0};
};

struct ZodiacLineData {
    int index = 0;
    // The indices of the star that it starts at (x) and ends at (y).
    Vector2Int point{0};
};

struct ZodiacData {
    // The packaged signs are numbered from 1 to this.
    static constexpr int kSignCount = 6;

    // The resource path of a sign: "Zodiacs/Zodiac_3".
    static std::string PathOf(int sign);
    // An asset that is missing or damaged is reported, and gives nothing.
    static std::optional<ZodiacData> Load(std::string_view resourcePath);
    // For getting its pictures ready ahead of need: a fault is reported only when the sign is really wanted.
    static std::optional<ZodiacData> LoadQuietly(std::string_view resourcePath);

    std::string zodiacName;
    int index = 0;
    float spriteScale = 0;
    // The figure before and after it is finished, and the outline that it glows with.
    const Sprite* inactiveSprite = nullptr;
    const Sprite* activeSprite = nullptr;
    const Sprite* outlineSprite = nullptr;
    std::vector<ZodiacPointData> points;
    // In drawing order, one for each level of the sign's block.
    std::vector<ZodiacLineData> lines;
};

}  // namespace strandix
