#include <fmt/format.h>

#include "common/look/palette.h"
#include "common/look/sorting_layers.h"
#include "puzzle/pieces/lines/colored_line.h"
#include "puzzle/pieces/lines/normal_line.h"
#include "puzzle/pieces/templates/piece_art.h"
#include "puzzle/pieces/templates/piece_builders.h"

namespace strandix {
namespace {

// Over every line, and under the nodes.
constexpr int kBadgeOrder = 2;
// The dots' marks fill about three quarters of the badge.
constexpr float kMarkScale = 0.78f;

template <class Line>
Line& AddLine(SceneObject& object, int sortingOrder) {
    object.SetActive(false);
    auto& line = object.Add<Line>();
    line.m_LineTransform =
        AddPieceSprite(object, "Line", nullptr, SortingLayers::Background, sortingOrder).Object();
    return line;
}

// The colour is that of its glow.
ColorLineData ColorlessSprites() {
    return {DotColor::None, PieceArt("Board/line", Palette::QuietText),
            PieceArt("Board/rotating_line", Palette::Gold)};
}

}  // namespace

void BuildNormalLine(SceneObject& object) {
    auto& line = AddLine<NormalLine>(object, 0);
    const ColorLineData sprites = ColorlessSprites();
    line.m_RotateCenterSprite = sprites.rotateCenterSprite;
    line.m_RotateCornerSprite = sprites.rotateCornerSprite;
}

void BuildColoredLine(SceneObject& object) {
    auto& line = AddLine<ColoredLine>(object, 1);
    line.m_BadgeRenderer = AddPieceSprite(object, "Badge", nullptr, SortingLayers::Background, kBadgeOrder);
    line.m_MarkRenderer = AddPieceSprite(line.m_BadgeRenderer->Object(), "Mark", nullptr,
                                         SortingLayers::Background, kBadgeOrder);
    line.m_MarkRenderer->Object().SetLocalScale(Vector3(kMarkScale, kMarkScale, 1));

    line._colorDataDict.push_back(ColorlessSprites());
    for (const DotPaint& paint : kDotPaints) {
        line._colorDataDict.push_back({paint.dotColor, PieceArt("Board/colored_line", paint.color),
                                       PieceArt("Board/colored_rotating_line", paint.color),
                                       PieceArt("Board/line_badge", paint.color),
                                       PieceArt(fmt::format("Dots/mark_{}", paint.name))});
    }
}

}  // namespace strandix
