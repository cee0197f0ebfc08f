#include "game/look/night_sky.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/graphics/painter.h"
#include "engine/system/resources.h"
#include "engine/time/frame_time.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/look/widgets.h"

namespace strandix {
namespace {

// The sky is a grid with at most one star to a cell, which follows from the cell's place alone. So there is
// nothing to store, and a resized window keeps its stars.
struct StarLayer {
    const char* picture;
    float cellSize;
    // The share of cells that hold a star: anywhere, and on top of that along the middle of the Milky Way.
    float density;
    float milkyWayDensity;
    float leastScale;
    float mostScale;
    float brightness;
    // How much of the brightness comes and goes.
    float twinkle;
    // Large glints would pass for pieces on the board, and crowd the buttons above it.
    bool avoidsPlayArea = false;
};

constexpr std::array kStarLayers{
    StarLayer{"Art/Sky/star", 0.55f, 0.08f, 0.8f, 0.35f, 0.6f, 0.4f, 0.3f},
    StarLayer{"Art/Sky/star", 1.3f, 0.7f, 0.3f, 0.5f, 0.95f, 0.7f, 0.6f},
    StarLayer{"Art/Sky/bright_star", 3.2f, 0.8f, 0, 0.6f, 1, 0.95f, 0.5f, true},
};
constexpr std::array kStarColors{Color::Hex(0xFFFFFF), Color::Hex(0xC9D4FF), Color::Hex(0xB9A8FF),
                                 Color::Hex(0xFFE6B8)};
// In seconds.
constexpr float kQuickestTwinkle = 2.5f;
constexpr float kSlowestTwinkle = 7;
// The band runs through the middle of the sky, square to this.
constexpr Vector2 kMilkyWayNormal{-0.72f, 0.69f};
constexpr float kMilkyWayWidth = 2.4f;
// Stars end here, so that a sliver of a window does not ask for millions.
constexpr Vector2 kFarthestStar{32, 20};
constexpr Rect kPlayArea{{-4.5f, -5.8f}, {4.5f, kFarthestStar.y}};
// The haze is a small picture blown up, whose soft edge must lie outside the window.
constexpr float kBleed = 0.5f;

class StarField : public Renderer {
public:
    explicit StarField(std::size_t layer)
        : m_Layer(kStarLayers.at(layer)), m_Seed(layer), m_Sprite(Resources::LoadSprite(m_Layer.picture)) {}

    void Draw(Painter& painter) const override {
        if (!m_Sprite) return;
        const Vector2 reach = glm::min(Object().Get<UIRect>()->Size() / 2.0f, kFarthestStar);
        const Vector2Int cells(glm::ceil(reach / m_Layer.cellSize));
        for (int y = -cells.y; y < cells.y; ++y) {
            for (int x = -cells.x; x < cells.x; ++x) DrawCell(painter, {x, y});
        }
    }

private:
    void DrawCell(Painter& painter, Vector2Int cell) const {
        RandomStream dice(m_Seed << 32 | std::uint64_t(std::uint16_t(cell.x)) << 16 | std::uint16_t(cell.y));
        const Vector2 within{dice.Range(0.0f, 1.0f), dice.Range(0.0f, 1.0f)};
        const Vector2 position = (Vector2(cell) + within) * m_Layer.cellSize;
        if (m_Layer.avoidsPlayArea && kPlayArea.Contains(position)) return;
        const float offBand = glm::dot(position, kMilkyWayNormal) / kMilkyWayWidth;
        const float density = m_Layer.density + m_Layer.milkyWayDensity * std::exp(-offBand * offBand);
        if (dice.Range(0.0f, 1.0f) > density) return;

        const float period = dice.Range(kQuickestTwinkle, kSlowestTwinkle);
        const double turns = Time::Now() / period + dice.Range(0.0f, 1.0f);
        const float dimming = m_Layer.twinkle * float(1 + std::sin(2 * std::numbers::pi * turns)) / 2;
        const Color tint = kStarColors[dice.Range(0, int(kStarColors.size()))];
        painter.SetTint(tint.WithAlpha(m_Layer.brightness * (1 - dimming)), Blend::Additive);
        const float scale = dice.Range(m_Layer.leastScale, m_Layer.mostScale) * (1 - dimming / 2);
        painter.SetLocalPlacement(MakeAffine(position, 0, Vector2(scale)));
        painter.DrawSprite(*m_Sprite);
    }

    const StarLayer& m_Layer;
    std::uint64_t m_Seed;
    const Sprite* m_Sprite;
};

}  // namespace

void AddNightSky(SceneObject& parent) {
    SceneObject& sky = AddFullRect(parent, "NightSky");
    sky.Get<UIRect>()->size = Vector2(kBleed);
    sky.Add<Image>(Resources::LoadSprite("Art/Sky/night")).preserveAspect = false;
    for (std::size_t layer = 0; layer < kStarLayers.size(); ++layer) sky.Add<StarField>(layer);
}

}  // namespace strandix
