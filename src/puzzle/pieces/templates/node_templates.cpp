#include <string>

#include <fmt/format.h>

#include "common/look/palette.h"
#include "common/look/sorting_layers.h"
#include "engine/graphics/graphics.h"
#include "puzzle/pieces/nodes/freeze_line_nut.h"
#include "puzzle/pieces/nodes/node_editor.h"
#include "puzzle/pieces/nodes/node_theme2.h"
#include "puzzle/pieces/templates/piece_art.h"
#include "puzzle/pieces/templates/piece_builders.h"

namespace strandix {
namespace {

using SortingLayers::Background;
using SortingLayers::Effects;

// Sorting orders under the dots, where the lines lie below all of these, and over the dots.
enum UnderDots { kPlateOrder = 2, kSocketOrder, kRingOrder, kSignalOrder };
enum OverDots { kIceOrder = -10, kMarkOrder, kInkOrder, kBadgeOrder, kNumberOrder };

constexpr int kPortalNumbers = 4;
constexpr int kFreezeMarks = 3;
constexpr Vector3 kPortalBadgePosition{0.48f, 0.48f, 0};
constexpr Vector3 kFreezeMarkPosition{-0.64f, 0, 0};
constexpr TextStyle kNumberStyle{.size = 0.34f, .maxWidth = 0.38f};

// Seconds for one turn.
constexpr float kSwirlPeriod = -3.2f;
constexpr float kPortalRingPeriod = 9;
constexpr float kPivotPeriod = -8;
constexpr float kSignalPeriod = 0.9f;

Label& AddNumber(SceneObject& parent, std::string name, std::string text) {
    auto& label = parent.AddChild(std::move(name)).Add<Label>(std::move(text), kNumberStyle);
    label.color = Palette::SkyMiddle;
    label.SetSorting(Effects, kNumberOrder);
    return label;
}

void AddLabels(Node& node) {
    node.m_TextIndexer = AddNumber(node.Object(), "Index", "");
    node.m_StackCount = AddNumber(node.Object(), "StackCount", "");
    node.m_StackCount->Object().SetActive(false);
}

void AddStack(NodeRuntime& node) {
    node.m_StackNodeRenderer =
        AddPieceSprite(node.Object(), "StackPlate", PieceArt("Board/stack"), Background, kPlateOrder);
    node.m_StackCountRenderer =
        AddPieceSprite(node.Object(), "StackBadge", PieceArt("Board/stack_badge"), Effects, kBadgeOrder);
}

SceneObject& AddPortal(SceneObject& parent) {
    SceneObject& portal =
        AddPieceSprite(parent, "Portal", PieceArt("Board/portal"), Background, kSocketOrder).Object();
    AddSpin(AddPieceSprite(portal, "Swirl", PieceArt("Board/portal_swirl"), Background, kRingOrder).Object(),
            kSwirlPeriod);
    AddSpin(AddPieceSprite(portal, "Ring", PieceArt("Board/portal_ring"), Background, kRingOrder).Object(),
            kPortalRingPeriod);
    return portal;
}

SceneObject& AddPortalNumber(SceneObject& parent, int number) {
    SceneObject& badge = AddPieceSprite(parent, fmt::format("PortalNumber{}", number),
                                        PieceArt("Board/portal_badge"), Effects, kBadgeOrder)
                             .Object();
    badge.SetLocalPosition(kPortalBadgePosition);
    AddNumber(badge, "Number", std::to_string(number));
    AddPopIn(badge, 0);
    return badge;
}

SceneObject& AddPivot(SceneObject& parent) {
    SceneObject& pivot =
        AddPieceSprite(parent, "Pivot", PieceArt("Board/pivot"), Background, kRingOrder).Object();
    AddSpin(pivot, kPivotPeriod);
    AddPopIn(pivot, 0.5f);
    return pivot;
}

SceneObject& AddFreezeMark(SceneObject& parent) {
    SceneObject& mark = parent.AddChild("FreezeMark");
    SceneObject& clasp =
        AddPieceSprite(mark, "Clasp", PieceArt("Board/freeze_mark"), Effects, kMarkOrder).Object();
    clasp.SetLocalPosition(kFreezeMarkPosition);
    AddPopIn(clasp, 0);

    auto& nut = mark.Add<FreezeLineNut>();
    nut.m_InsideInkSprite = AddPieceSprite(clasp, "Ink", nullptr, Effects, kInkOrder);
    for (const DotPaint& paint : kDotPaints) {
        nut.m_InsideInkData.push_back({paint.dotColor, PieceArt("Board/freeze_ink", paint.color)});
    }
    return mark;
}

// A free target lights up and sends out ripples.
void AddSignal(NodeTheme2& node) {
    SceneObject& signal = node.Object().AddChild("Signal");
    auto& light = AddPieceSprite(signal, "Light", PieceArt("Board/target"), Background, kSignalOrder);
    auto& ripple = AddPieceSprite(signal, "Ripple", PieceArt("Board/ripple"), Background, kSignalOrder);
    light.color.a = ripple.color.a = 0;

    auto& animator = node.Object().Add<Animator>();
    animator.AddState("DotIdle", 1, Playback::Loop).Alpha(light, 0).Alpha(ripple, 0);
    animator.AddState("DotSignal", kSignalPeriod, Playback::Loop)
        .Alpha(light, {{0, 0.8f}, {0.2f, 1}, {kSignalPeriod, 0.8f}})
        .Scale(light.Object(), {{0, 1}, {0.2f, 1.12f}, {kSignalPeriod, 1}})
        .Alpha(ripple, {{0, 0.9f}, {kSignalPeriod, 0}})
        .Scale(ripple.Object(), {{0, 0.48f}, {kSignalPeriod, 1.1f, Ease::OutQuad}});
    node.m_MovableNode = signal;
    node.m_DotAnimator = animator;
}

}  // namespace

void BuildNode(SceneObject& object) {
    object.SetActive(false);
    auto& node = object.Add<NodeTheme2>();
    node.m_SortingGroup = object.Add<SortingGroup>();
    node.m_SortingGroup->sortingOrder = kSocketOrder;

    node.m_NormalNode =
        AddPieceSprite(object, "Socket", PieceArt("Board/node"), Background, kSocketOrder).Object();
    node.m_FreezeNode = AddPieceSprite(object, "Ice", PieceArt("Board/ice"), Effects, kIceOrder).Object();
    node.m_PortalNode = AddPortal(object);
    node.m_RotateNode = AddPivot(object);
    for (int number = 1; number <= kPortalNumbers; ++number)
        node.m_Portals.push_back(AddPortalNumber(object, number));
    for (int i = 0; i < kFreezeMarks; ++i) node.m_FreezeNuts.push_back(AddFreezeMark(object));
    AddSignal(node);
    AddLabels(node);
    AddStack(node);
    Graphics::Preload("0123456789", kNumberStyle);

    node.ResetLook();
    node.UpdateStack();
}

void BuildEditorNode(SceneObject& object) {
    object.SetActive(false);
    auto& node = object.Add<NodeEditor>();
    node.m_Dot = AddPieceSprite(object, "Dot", PieceArt("Dots/flash"), Background, kSocketOrder);
    AddLabels(node);
    node.m_StackCount->color = Palette::Text;
}

}  // namespace strandix
