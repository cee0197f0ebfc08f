/*
 * Lays out a sign's stars and earned lines in Show and paints them in Draw, which only reads what
 * Show stored. Lines go down first, so the stars cover their ends. If either sprite is missing,
 * nothing is drawn.
 */
#include "game/look/constellation_sketch.h"

#include <algorithm>

#include "engine/graphics/painter.h"
#include "game/look/widgets.h"

namespace strandix {
namespace {

constexpr float kUnlitScale = 0.55f;
constexpr Color kUnlitColor = Color::Hex(0xC9CCFF, 0.8f);

}  // namespace

ConstellationSketch::ConstellationSketch(float scale)
    : m_Scale(scale), m_StarSprite(LoadUISprite("Cards/star")), m_LineSprite(LoadUISprite("Cards/thread")) {}

void ConstellationSketch::Show(const ZodiacData& sign, int lineCount) {
    m_Stars.clear();
    m_Lines.clear();
    for (const ZodiacPointData& point : sign.points) m_Stars.push_back({point.position * m_Scale});

    const auto starOf = [&](int index) -> Star* {
        // Lines refer to a point's index field, not its place in the list. m_Stars keeps the order
        // of sign.points, so the place found serves both.
        const auto found = std::ranges::find(sign.points, index, &ZodiacPointData::index);
        return found == sign.points.end() ? nullptr : &m_Stars[found - sign.points.begin()];
    };
    // A count beyond the sign's lines is cut to what it has.
    for (int i = 0; i < lineCount && i < std::ssize(sign.lines); ++i) {
        Star* from = starOf(sign.lines[i].point.x);
        Star* to = starOf(sign.lines[i].point.y);
        if (!from || !to) continue;
        from->lit = to->lit = true;
        m_Lines.push_back({from->position, to->position});
    }
}

void ConstellationSketch::Draw(Painter& painter) const {
    if (!m_StarSprite || !m_LineSprite) return;
    for (const auto& [from, to] : m_Lines) {
        // A gap of 3 with a sprite 1.5 wide gives a stretch of 2.
        const float stretch = Distance2D(from, to) / m_LineSprite->size.x;
        painter.SetLocalPlacement(MakeAffine((from + to) / 2.0f, AngleOf(to - from), {stretch, 1}));
        painter.DrawSprite(*m_LineSprite);
    }
    for (const Star& star : m_Stars) {
        painter.SetTint(star.lit ? Color::White() : kUnlitColor);
        painter.SetLocalPlacement(MakeAffine(star.position, 0, Vector2(star.lit ? 1 : kUnlitScale)));
        painter.DrawSprite(*m_StarSprite);
    }
}

}  // namespace strandix
