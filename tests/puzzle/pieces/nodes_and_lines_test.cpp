/*
 * Checks nodes and the lines between them through what they draw and what they report: line ends,
 * badges, sort order, glow, freeze marks, portals and stack counts. The helpers at the top turn
 * renderers and transforms into world measures, so most tests state results in world units even
 * though the board is scaled. The main fixture lays out five nodes whose indices the line records
 * refer to, and lines find their ends through the shared nodes list. One test reads the real level
 * files instead, and the last one builds an editor node straight from its template.
 */
#include <cmath>
#include <optional>

#include <gmock/gmock.h>

#include "engine/system/resources.h"
#include "puzzle/levels/level_reader.h"
#include "puzzle/pieces/lines/colored_line.h"
#include "puzzle/pieces/nodes/freeze_line_nut.h"
#include "puzzle/pieces/nodes/node_editor.h"
#include "puzzle/pieces/pieces_fixture.h"
#include "puzzle/pieces/templates/piece_art.h"
#include "puzzle/pieces/templates/piece_builders.h"

namespace strandix {
namespace {

using enum DotColor;
using testing::ElementsAre;
using testing::IsEmpty;

SpriteRenderer& SpriteOf(const ConnectionLine& line) {
    return *line.m_LineTransform->Get<SpriteRenderer>();
}

float GlowOf(const ConnectionLine& line) {
    return SpriteOf(line).GetMaterial().GetFloat(Material::kGlow);
}

// The order of the points matters: the right edge of the sprite must lie at the first node and the
// left edge at the second. Working from the sprite's bounds takes scale and rotation into account
// together.
testing::AssertionResult Spans(const ConnectionLine& line, Vector2 first, Vector2 second) {
    const Rect bounds = SpriteOf(line).sprite->Bounds();
    auto firstEnd = Coincide(line.m_LineTransform->ToWorld({bounds.max.x, 0, 0}), first);
    return firstEnd ? Coincide(line.m_LineTransform->ToWorld({bounds.min.x, 0, 0}), second) : firstEnd;
}

// Casting to a reference throws on a line that is not a ColoredLine, so a wrong template ends the
// test instead of yielding a null pointer.
const SpriteRenderer& BadgeOf(const ConnectionLine& line) {
    return *dynamic_cast<const ColoredLine&>(line).m_BadgeRenderer;
}

const Sprite* MarkOf(const ConnectionLine& line) {
    return dynamic_cast<const ColoredLine&>(line).m_MarkRenderer->sprite;
}

// Finds the mark by the ending of its slot's name and returns the sprite pointer, or null when the
// worn skin has no such part. Callers compare pointers, so a line and a dot must share the very
// same sprite.
const Sprite* MarkOf(DotTheme3& dot) {
    const Skeleton& skeleton = dot.m_SkeletonAnimation->GetSkeleton();
    for (const SkinPart& part : skeleton.GetSkin().parts) {
        if (skeleton.Data().slots[part.slot].name.ends_with("_mark")) return part.sprite;
    }
    return nullptr;
}

// Across, in the world.
float WidthOf(const SpriteRenderer& renderer) {
    return renderer.sprite->size.x * renderer.Object().WorldScale().x;
}

bool IsUpright(const SceneObject& object) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, and a
    // quaternion and its negative are the same rotation, hence the absolute value. 0.9999 allows
    // about 1.6 degrees of tilt.
    return std::abs(glm::dot(object.Rotation(), kNoRotation)) > 0.9999f;
}

// Of the dot that stands on a node, and of the arrows about a pivot.
constexpr float kDotRadius = 0.45f;
// Both radii are in the node's own units; RoomBeside multiplies them by its world scale, so at
// scale 2 they become 0.9 and 1.4.
constexpr float kPivotRadius = 0.7f;

// How far the badge keeps from a node, past what is drawn about it.
float RoomBeside(const SpriteRenderer& badge, const Node& node, float radius = kDotRadius) {
    const float distance =
        glm::distance(Vector2(badge.Object().Position()), Vector2(node.Object().Position()));
    return distance - WidthOf(badge) / 2 - radius * node.Object().WorldScale().x;
}

// Pairs compare by their first value, then by the second, so the order within a layer counts only
// when the layers are equal.
std::pair<int, int> SortKeyOf(const Sortable& sortable) {
    return {sortable.SortingLayerIndex(), sortable.sortingOrder};
}

// Returns positions in the given list, so the order in which a test lists its objects gives the
// numbers their meaning.
std::vector<int> Shown(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<int> indices;
    for (int i = 0; i < std::ssize(objects); ++i) {
        if (objects[i]->IsActive()) indices.push_back(i);
    }
    return indices;
}

// Node 0 in the middle of four others, on a board of double size.
class NodesAndLines : public PiecesFixture {
protected:
    NodesAndLines() {
        // The scale is set before the four outer nodes are placed in world coordinates, so those
        // are their final positions.
        board.SetLocalScale({2, 2, 1});
        for (const Vector2 position : {Vector2(3, 0), Vector2(0, 2), Vector2(-1, -3), Vector2(-3, 1)})
            AddNode(position);
    }

    // Initialised before the constructor body runs, which is what gives it index 0. It is placed
    // while the board is still unscaled, but at the origin the later scaling does not shift it.
    NodeTheme2& hub = AddNode({0, 0});
};

TEST_F(NodesAndLines, ALineSpansItsNodesOnAScaledBoard) {
    const ConnectionLine& line = AddLine({3, 2});
    EXPECT_TRUE(Spans(line, {-1, -3}, {0, 2}));
    // Nodes 3 and 2 give 2 * 100 + 3: the smaller index times 100 plus the larger, whichever comes
    // first in the record.
    EXPECT_EQ(line.m_HashKey, 203);
    // Node 1 is 3 world units away, which is 1.5 in the units of the doubled board.
    EXPECT_EQ(AddLine({0, 1, Red}).m_LineTransform->LocalScale(), Vector3(1.5f, 0.5f, 0.5f));

    EXPECT_THROW(AddLine({0, 9}), std::invalid_argument);
    // The same node at both ends is an error here because the record has no targets. Rotating
    // lines are written with equal ends and take their far end from the target list.
    EXPECT_THROW(AddLine({0, 0}), std::invalid_argument);
}

// The line starts at the first target, 1, then goes to 3 and 2 and wraps round to 1. The key and
// the connection change within MoveNext, while the drawing is still on its way after 0.2 seconds
// and has arrived by 0.32.
TEST_F(NodesAndLines, ARotatingLineJoinsEachTargetAtOnceAndSwingsAfterIt) {
    ConnectionLine& line = AddLine({0, 0, Green, {1, 3, 2}});
    EXPECT_TRUE(Spans(line, {0, 0}, {3, 0}));
    for (const int target : {3, 2, 1}) {
        line.MoveNext(nodes);
        EXPECT_EQ(line.m_HashKey, target);
        EXPECT_EQ(line.ConnectedNode(0, Green), target);
        stage.Wait(0.2f);
        EXPECT_FALSE(Spans(line, {0, 0}, nodes[target]->Object().Position()));
        stage.Wait(0.12f);
        EXPECT_TRUE(Spans(line, {0, 0}, nodes[target]->Object().Position()));
    }
}

TEST_F(NodesAndLines, AColouredLineLetsOnlyItsColourThrough) {
    using Colors = std::vector<DotColor>;
    const ConnectionLine& red = AddLine({1, 2, Red});
    EXPECT_EQ(red.ConnectedNode(1, Red), 2);
    // One matching colour in the list is enough, and the line can be crossed from either end. -1
    // means that there is no way through.
    EXPECT_EQ(red.ConnectedNode(2, Colors{Blue, Red}), 1);
    EXPECT_EQ(red.ConnectedNode(1, Blue), -1);
    EXPECT_EQ(red.ConnectedNode(1, Colors{}), -1);
    EXPECT_EQ(red.ConnectedNode(3, Red), -1);

    // An empty colour list passes a colourless line although it is refused by the red one above.
    EXPECT_EQ(AddLine({3, 4}).ConnectedNode(3, Colors{}), 4);
    // The first target is the pivot itself, so for now the line leads nowhere. This is accepted
    // when drawing, unlike equal ends without targets.
    EXPECT_EQ(AddLine({0, 0, None, {0, 1}}).ConnectedNode(0, Red), -1);
}

TEST_F(NodesAndLines, AColourWithoutSpritesTakesTheColourlessOnes) {
    // 42 is not None, so AddLine takes the coloured template; the colourless sprite has to come
    // from the fallback within that piece.
    EXPECT_EQ(SpriteOf(AddLine({0, 1, DotColor(42)})).sprite, SpriteOf(AddLine({0, 2})).sprite);
    EXPECT_NE(SpriteOf(AddLine({0, 3, Red})).sprite, SpriteOf(AddLine({0, 4, Blue})).sprite);
}

TEST_F(NodesAndLines, AColouredLineCarriesTheMarkOfItsColoursDotsOverItAndUnderTheDots) {
    for (const DotPaint& paint : kDotPaints) {
        const ConnectionLine& line = AddLine({0, 1, paint.dotColor});
        stage.Step();
        EXPECT_TRUE(BadgeOf(line).IsLive()) << paint.name;
        EXPECT_EQ(MarkOf(line), MarkOf(AddDot({paint.dotColor}))) << paint.name;
    }

    const ConnectionLine& line = *lines.back();
    // A badge has to lie over lines other than its own too, coloured or not, since lines can
    // cross.
    EXPECT_GT(SortKeyOf(BadgeOf(line)), SortKeyOf(SpriteOf(AddLine({0, 1, Red}))));
    EXPECT_GT(SortKeyOf(BadgeOf(line)), SortKeyOf(SpriteOf(AddLine({0, 1}))));
    EXPECT_LT(SortKeyOf(BadgeOf(line)), SortKeyOf(*hub.m_SortingGroup));
    EXPECT_LT(SortKeyOf(BadgeOf(line)), SortKeyOf(*AddDot({Red}).m_SkeletonAnimation));

    // A colour without a mark hides the badge object, while a colourless line has no badge
    // renderer at all, just the sprite of the line.
    EXPECT_FALSE(BadgeOf(AddLine({0, 1, DotColor(42)})).Object().IsActive());
    EXPECT_THAT(AddLine({0, 1}).Object().GetInChildren<SpriteRenderer>(), testing::SizeIs(1));
}

// The three lines are 3, about 3.16 and 5 world units long, so a badge that inherited the stretch
// of its line would differ in width between them. The expected factor of 2 is the scale of the
// board alone.
TEST_F(NodesAndLines, AMarkKeepsItsSizeAndStandsUprightAtTheMiddleOfALineOfAnyLength) {
    for (const auto& [first, second] : {std::pair{0, 1}, {2, 4}, {3, 1}}) {
        const ConnectionLine& line = AddLine({first, second, Blue});
        stage.Step();
        const SpriteRenderer& badge = BadgeOf(line);
        EXPECT_FLOAT_EQ(WidthOf(badge), 2 * PieceArt("Board/line_badge")->size.x);
        EXPECT_TRUE(Coincide(badge.Object().Position(), Lerp(nodes[first]->Object().Position(),
                                                             nodes[second]->Object().Position(), 0.5f)));
        EXPECT_TRUE(IsUpright(badge.Object()));
    }
}

TEST_F(NodesAndLines, AMarkFollowsARotatingLineAndKeepsClearOfItsPivotAtEveryTarget) {
    ConnectionLine& line = AddLine({0, 0, Green, {1, 3, 4}});
    const SpriteRenderer& badge = BadgeOf(line);
    const Rect bounds = SpriteOf(line).sprite->Bounds();
    for (const int target : {3, 4, 1}) {
        line.MoveNext(nodes);
        // The first wait ends in mid-swing and the second, 0.35 seconds after MoveNext, when the
        // line has settled. The badge must lie on the line both times, but its clearance is
        // checked just at the end.
        for (const float wait : {0.15f, 0.2f}) {
            stage.Wait(wait);
            const Vector2 pivot = line.m_LineTransform->ToWorld({bounds.max.x, 0, 0});
            const Vector2 tip = line.m_LineTransform->ToWorld({bounds.min.x, 0, 0});
            const Vector2 along = Vector2(badge.Object().Position()) - pivot;
            // The component of the badge's offset across the line is zero. Its place along the
            // line is left open, because it need not be the midpoint on a rotating line.
            EXPECT_NEAR(glm::dot(Perpendicular(DirectionOf(tip - pivot)), along), 0, 1e-3f)
                << "towards " << target;
            EXPECT_TRUE(IsUpright(badge.Object()));
        }
        EXPECT_GT(RoomBeside(badge, hub, kPivotRadius), 0) << "towards " << target;
        EXPECT_GT(RoomBeside(badge, *nodes[target]), 0) << "towards " << target;
    }
}

using LineMarksOnTheMaps = PiecesFixture;

// Uses the bare fixture, since the nodes come from the spans under test.
TEST_F(LineMarksOnTheMaps, AMarkKeepsClearOfTheDotsOnTheShortestColouredLineAndOnAShorterOne) {
    struct Span {
        float scale;
        Vector2 first;
        Vector2 second;
        float Length() const { return glm::distance(first, second) * scale; }
    };
    std::optional<Span> shortest;
    // Map numbers start at 1 and the loop ends at the first file that cannot be read, so maps
    // after a gap in the numbering are not looked at.
    for (int map = 1; const auto text = Resources::ReadFile(LevelFilePath(map)); ++map) {
        const LevelData level = ReadLevel(*text);
        for (const LineData& record : level.lines) {
            // Colourless lines carry no badge, and rotating ones are covered by the test above.
            if (record.color == None || record.IsRotating()) continue;
            const Span span{level.boardScale, level.FindNode(record.nodeIndex1)->position,
                            level.FindNode(record.nodeIndex2)->position};
            if (!shortest || span.Length() < shortest->Length()) shortest = span;
        }
    }
    // Without this stop, a run that found no maps would go on to dereference an empty optional.
    ASSERT_TRUE(shortest);

    // The shortest line on the maps must still show the badge at full size. The made-up one of 1.3
    // leaves 0.65 - 0.45 = 0.2 between its middle and each dot at node scale 1, so a badge centred
    // there has to be narrower than 0.4.
    for (const auto& [span, fullSize] : {std::pair{*shortest, true}, {Span{1, {0, 0}, {1.3f, 0}}, false}}) {
        board.SetLocalScale({span.scale, span.scale, 1});
        const int first = AddNode(span.first * span.scale).nodeIndex;
        const int second = AddNode(span.second * span.scale).nodeIndex;
        const SpriteRenderer& badge = BadgeOf(AddLine({first, second, Orange}));
        stage.Step();
        EXPECT_GT(RoomBeside(badge, *nodes[first]), 0) << span.Length();
        EXPECT_GT(RoomBeside(badge, *nodes[second]), 0) << span.Length();
        // Equality is exact on purpose: an unshrunk badge has precisely the sprite's width times
        // the board scale.
        EXPECT_EQ(WidthOf(badge) == PieceArt("Board/line_badge")->size.x * span.scale, fullSize);
    }
}

// The glow climbs to 10 in half a second and has come to rest by 1.1 seconds, at 0 for a
// colourless line and 1 for a red one.
TEST_F(NodesAndLines, APulsePeaksAfterHalfASecondAndOnlyAColouredLineKeepsAGlow) {
    for (const auto& [color, restingGlow] : {std::pair{None, 0.0f}, {Red, 1.0f}}) {
        ConnectionLine& line = AddLine({0, 1, color});
        line.Signal();
        stage.Wait(0.5f);
        EXPECT_NEAR(GlowOf(line), 10, 0.1f);
        stage.Wait(0.6f);
        EXPECT_FLOAT_EQ(GlowOf(line), restingGlow);
    }
}

TEST_F(NodesAndLines, NothingOfOneLevelIsLeftOnAResetPiece) {
    ConnectionLine& line = AddLine({0, 0, Red, {1, 2}});
    line.OrderSortingLayer("UI");
    hub.OrderSortingLayer("UI");
    hub.OrderSortingLayer("");
    const auto& colored = dynamic_cast<const ColoredLine&>(line);
    const std::vector<Ref<SpriteRenderer>> sprites{line.m_LineTransform->Get<SpriteRenderer>(),
                                                   colored.m_BadgeRenderer, colored.m_MarkRenderer};
    for (const auto& sprite : sprites) EXPECT_EQ(sprite->SortingLayer(), "UI");
    EXPECT_EQ(hub.m_SortingGroup->SortingLayer(), "UI");
    EXPECT_TRUE(hub.m_SortingGroup->IsEnabled());
    line.Signal();
    line.MoveNext(nodes);
    hub.SetMovable(true);
    hub.SetRotatable(true);
    hub.SetPortalIndex(2);
    // Five steps leave the pulse and the swing running, so the reset has to stop them as well as
    // restore the stored settings.
    stage.Step(5);

    line.ResetLook();
    hub.ResetLook();
    line.DrawLine(LineData{3, 4, Red}, nodes);
    // Longer than a swing takes, so a swing that survived the reset would have pulled the line off
    // its new ends by now.
    stage.Wait(0.4f);
    EXPECT_TRUE(Spans(line, {-1, -3}, {-3, 1}));
    EXPECT_EQ(GlowOf(line), 0);
    for (const auto& sprite : sprites) EXPECT_EQ(sprite->SortingLayer(), "Background");
    EXPECT_FALSE(hub.m_SortingGroup->IsEnabled());
    EXPECT_TRUE(hub.m_DotAnimator->IsIn(NodeTheme2::AnimHashIdle));
    EXPECT_FALSE(hub.m_RotateNode->IsActive());
    EXPECT_THAT(Shown(hub.m_Portals), IsEmpty());
}

TEST_F(NodesAndLines, EachKindOfNodeShowsItsOwnLook) {
    const std::tuple<NodeType, NodeType, std::vector<int>> cases[] = {
        {NodeType::Portal, NodeType::Portal, {1}},
        {NodeType::Freeze, NodeType::Freeze, {0, 2}},
        {NodeType::Rotate, NodeType::None, {0}},
    };
    for (const auto& [given, stored, looks] : cases) {
        // Switched on before each case, yet index 3 is missing from the expected looks:
        // SetNodeType hides the rotating look again. Rotate is not kept as a type either but is
        // stored as None.
        hub.SetRotatable(true);
        hub.SetNodeType(given);
        EXPECT_EQ(hub.nodeType, stored);
        EXPECT_EQ(Shown({hub.m_NormalNode, hub.m_PortalNode, hub.m_FreezeNode, hub.m_RotateNode}), looks);
    }

    hub.SetPortalIndex(1);
    EXPECT_THAT(Shown(hub.m_Portals), ElementsAre(1));
    // An index beyond the portal looks hides them all instead of failing.
    hub.SetPortalIndex(5);
    EXPECT_THAT(Shown(hub.m_Portals), IsEmpty());
}

TEST_F(NodesAndLines, FreezeMarksLieOnTheFixedLinesWhicheverEndTheNodeIs) {
    AddLine({0, 1});
    AddLine({2, 0});
    AddLine({0, 0, None, {3}});
    AddLine({3, 4});
    // Just the first two lines count: the third touches the hub but rotates, and the fourth does
    // not reach it.
    hub.SetFreeze(lines, Blue);
    ASSERT_THAT(Shown(hub.m_FreezeNuts), ElementsAre(0, 1));

    const auto& first = *hub.m_FreezeNuts[0]->Get<FreezeLineNut>()->m_InsideInkSprite;
    const auto& second = *hub.m_FreezeNuts[1]->Get<FreezeLineNut>()->m_InsideInkSprite;
    // The marks point to nodes 1 and 2, along (1, 0) and (0, 1). Adding the directions makes the
    // check independent of which mark lies on which line.
    EXPECT_TRUE(
        Coincide(DirectionOf(first.Object().Position()) + DirectionOf(second.Object().Position()), {1, 1}));
    hub.m_FreezeNuts[0]->Get<FreezeLineNut>()->SetInkColor(None);
    EXPECT_EQ(first.sprite, Resources::LoadSprite("Art/Board/freeze_ink", Color::Hex(0x2A97F5)));

    AddLine({0, 3});
    AddLine({0, 4});
    hub.SetFreeze(lines, Blue);
    // The hub now has four fixed lines, but three marks are shown.
    EXPECT_THAT(Shown(hub.m_FreezeNuts), ElementsAre(0, 1, 2));
    hub.SetNodeType(NodeType::None);
    EXPECT_THAT(Shown(hub.m_FreezeNuts), IsEmpty());
}

TEST_F(NodesAndLines, TheStackShowsItsCountUntilItIsEmpty) {
    const std::vector<Ref<SceneObject>> parts{hub.m_StackCount->Object(), hub.m_StackCountRenderer->Object(),
                                              hub.m_StackNodeRenderer->Object()};
    hub.stackColors = {Red, Blue, Red};
    hub.stackPosition = {0.6f, -0.4f};
    hub.UpdateStack();
    EXPECT_THAT(Shown(parts), ElementsAre(0, 1, 2));
    EXPECT_EQ(hub.m_StackCount->text, "3");
    // The stack position sets x and y, while the depth stays at -0.5.
    EXPECT_EQ(parts[1]->LocalPosition(), Vector3(0.6f, -0.4f, -0.5f));

    hub.stackColors.clear();
    hub.UpdateStack();
    EXPECT_THAT(Shown(parts), IsEmpty());
}

TEST_F(NodesAndLines, AnEditorNodeIsNamedAndTintedAfterItsRecord) {
    auto& node = *Scene::Clone(Scene::BuildTemplate("node", BuildEditorNode)).Get<NodeEditor>();
    node.nodeIndex = 12;
    node.nodeColors = {Green, Red};
    node.Init();
    EXPECT_EQ(node.Object().Name(), "Node_12");
    // The tint follows the first colour, Green; the Red after it has no effect.
    EXPECT_EQ(node.m_Dot->color, Color::Hex(0x009E60));
    EXPECT_FALSE(node.m_TextIndexer->Object().IsActive());

    node.nodeColors.clear();
    node.stackColors = {Red};
    // Changed fields take effect through this call. With no node colours left the dot turns white,
    // even though the stack still holds Red.
    node.UpdateContent();
    EXPECT_EQ(node.m_Dot->color, Color::White());
    EXPECT_TRUE(node.m_StackCount->Object().IsActiveInHierarchy());
}

}  // namespace
}  // namespace strandix
