/*
 * Scatters the stars once, in the constructor, and from then on only draws them. A star's
 * brightness follows from the clock and its own pace, so drawing changes no state and can stay
 * const. If either sprite fails to load, the list stays empty and Draw does nothing.
 */
#include "services/ads/star_field.h"

#include <cmath>
#include <cstdint>

#include "common/look/palette.h"
#include "engine/core/random.h"
#include "engine/graphics/painter.h"
#include "engine/time/frame_time.h"
#include "services/ads/ad_widgets.h"

namespace strandix {
namespace {

// Always the same sky: one star somewhere in each cell of a grid, so that they neither clump nor line up.
constexpr std::uint64_t kSeed = 12;
// With cells of 1.5 units this reaches 18 units to the left and right of the middle, and 12 up and
// down.
constexpr Vector2Int kHalfCells{12, 8};
constexpr float kCellSize = 1.5f;
constexpr int kStarsPerSpark = 8;
constexpr float kLeastScale = 0.55f;
constexpr float kSlowestPace = 0.6f;
constexpr float kFastestPace = 2.2f;
constexpr float kDimmest = 0.3f;
constexpr float kBrightest = 0.85f;

// Left empty for the dial, the logo and the words, as seen from the middle of the dial.
constexpr float kDialRadius = 3.7f;
constexpr Rect kLogoArea{{-2, 3.5f}, {2, 6.3f}};
constexpr Rect kTextArea{{-3.9f, -5.7f}, {3.9f, -3.8f}};

}  // namespace

StarField::StarField() {
    const Sprite* speck = AdWidgets::PreloadSprite("Art/Ads/speck");
    const Sprite* spark = AdWidgets::PreloadSprite("Art/Ads/spark");
    if (!speck || !spark) return;

    // A skipped cell uses two random numbers and a kept one five, so changing an empty area also
    // changes the stars of the cells that follow.
    RandomStream random(kSeed);
    for (int row = -kHalfCells.y; row < kHalfCells.y; ++row) {
        for (int column = -kHalfCells.x; column < kHalfCells.x; ++column) {
            const Vector2 withinCell{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)};
            const Vector2 position = (Vector2(column, row) + withinCell) * kCellSize;
            if (glm::length(position) < kDialRadius) continue;
            if (kLogoArea.Contains(position) || kTextArea.Contains(position)) continue;

            const bool isSpark = random.Range(0, kStarsPerSpark) == 0;
            m_Stars.push_back({isSpark ? spark : speck, position, random.Range(kLeastScale, 1.0f),
                               isSpark ? Palette::Gold : Palette::Text,
                               random.Range(kSlowestPace, kFastestPace)});
        }
    }
}

void StarField::Draw(Painter& painter) const {
    for (const Star& star : m_Stars) {
        const auto wave = static_cast<float>(std::sin(Time::Now() * star.pace));
        // The sine runs from -1 to 1 and is first shifted to 0 to 1, so a wave of 0 gives an
        // opacity of 0.575, halfway between the limits.
        painter.SetTint(star.color.WithAlpha(Lerp(kDimmest, kBrightest, (wave + 1) / 2)));
        painter.SetLocalPlacement(MakeAffine(star.position, 0, Vector2(star.scale)));
        painter.DrawSprite(*star.sprite);
    }
}

}  // namespace strandix
