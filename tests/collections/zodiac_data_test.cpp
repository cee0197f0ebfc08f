/*
 * Checks how levels turn into zodiac signs and lines, and then the sign files themselves. The
 * progression tests need no stage, as they only calculate; the data tests load the packaged signs
 * from one, or put damaged files in place of the first sign.
 */
#include <gmock/gmock.h>

#include "collections/zodiac/zodiac_animation.h"
#include "collections/zodiac/zodiac_progression.h"
#include "support/stage.h"

namespace strandix {
namespace {

TEST(ZodiacProgression, EachWonLevelAddsALineToTheSignOfItsBlock) {
    struct Case {
        int level;
        int sign;
        int linesIfWon;
        int linesIfLost;
    };
    // Ten levels make a block: level 10 still belongs to sign 1 and level 11 opens sign 2. A lost
    // level counts one line fewer, so losing level 61 leaves sign 7 with none. Levels below 1 give
    // sign 1 without lines.
    const Case cases[] = {{-3, 1, 0, 0},  {0, 1, 0, 0},  {1, 1, 1, 0},   {9, 1, 9, 8},
                          {10, 1, 10, 9}, {11, 2, 1, 0}, {60, 6, 10, 9}, {61, 7, 1, 0}};
    for (const auto& [level, sign, linesIfWon, linesIfLost] : cases) {
        EXPECT_EQ(ZodiacProgression::ComputeZodiac(level, true), std::pair(sign, linesIfWon)) << level;
        EXPECT_EQ(ZodiacProgression::ComputeZodiac(level, false), std::pair(sign, linesIfLost)) << level;
    }
}

TEST(ZodiacProgression, ASignIsFinishedAndTheNextUnlockedFromItsTenthLevel) {
    EXPECT_TRUE(ZodiacProgression(1, 9).IsUnlocked());
    EXPECT_FALSE(ZodiacProgression(1, 9).IsFinished());
    EXPECT_FALSE(ZodiacProgression(2, 9).IsUnlocked());
    EXPECT_TRUE(ZodiacProgression(1, 10).IsFinished());
    // After ten levels the second sign is open but has no line yet. After 23 the third has 3, as
    // the first two signs took 20.
    EXPECT_TRUE(ZodiacProgression(2, 10).IsUnlocked());
    EXPECT_FALSE(ZodiacProgression(2, 10).IsFinished());
    EXPECT_EQ(ZodiacProgression(2, 20).NumOfLine(), 10);
    EXPECT_EQ(ZodiacProgression(3, 23).NumOfLine(), 3);
}

TEST(ZodiacData, EveryPackagedSignHasItsPicturesAndTenLinesBetweenItsStars) {
    const Stage stage;
    for (int number = 1; number <= ZodiacData::kSignCount; ++number) {
        SCOPED_TRACE(number);
        const auto sign = ZodiacData::Load(ZodiacData::PathOf(number));
        ASSERT_TRUE(sign);
        // The data and the animation name a sign separately, and the two names must agree.
        EXPECT_EQ(sign->zodiacName, ZodiacAnimation::SkinOf(number));
        EXPECT_TRUE(sign->inactiveSprite && sign->activeSprite && sign->outlineSprite);
        EXPECT_EQ(sign->lines.size(), 10U);
        for (const ZodiacLineData& line : sign->lines) {
            // Here x and y are the indices of the two stars that a line joins, not coordinates.
            // They must differ, and each must belong to exactly one star.
            EXPECT_NE(line.point.x, line.point.y);
            for (const int star : {line.point.x, line.point.y}) {
                EXPECT_EQ(std::ranges::count(sign->points, star, &ZodiacPointData::index), 1);
            }
        }
    }
}

TEST(ZodiacData, ADamagedSignIsReportedOnceAndReadsAsMissing) {
    Stage stage;
    // Besides broken text and wrong types there are numbers that are valid JSON but too large:
    // 1e300 fits a double but not a float, 1e999 fits neither, and 99999999999 exceeds 32 bits.
    const std::string_view files[] = {
        "",
        "[]",
        R"({"points": [{"index": 0)",
        R"({"points": 3})",
        R"({"points": [{"index": "first"}]})",
        R"({"points": [{"position": {"x": 1e300}}]})",
        R"({"points": [{"position": {"x": 1e999}}]})",
        R"({"points": [{}], "lines": [{"point": {"x": 99999999999}}]})",
        R"({"points": [{}], "activeSprite": 7})",
    };
    for (const std::string_view file : files) {
        stage.assets.Write("Zodiacs/Zodiac_1.json", file);
        EXPECT_FALSE(ZodiacData::Load("Zodiacs/Zodiac_1")) << file;
        EXPECT_THAT(stage.log.Take(LogLevel::Notice), testing::ElementsAre(testing::HasSubstr("Zodiac_1")))
            << file;
    }
}

}  // namespace
}  // namespace strandix
