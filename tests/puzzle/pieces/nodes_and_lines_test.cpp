#include <gmock/gmock.h>

#include "engine/system/resources.h"
#include "puzzle/pieces/lines/colored_line.h"
#include "puzzle/pieces/nodes/freeze_line_nut.h"
#include "puzzle/pieces/nodes/node_editor.h"
#include "puzzle/pieces/pieces_fixture.h"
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

testing::AssertionResult Spans(const ConnectionLine& line, Vector2 first, Vector2 second) {
    const Rect bounds = SpriteOf(line).sprite->Bounds();
    auto firstEnd = Coincide(line.m_LineTransform->ToWorld({bounds.max.x, 0, 0}), first);
    return firstEnd ? Coincide(line.m_LineTransform->ToWorld({bounds.min.x, 0, 0}), second) : firstEnd;
}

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
        board.SetLocalScale({2, 2, 1});
        for (const Vector2 position : {Vector2(3, 0), Vector2(0, 2), Vector2(-1, -3), Vector2(-3, 1)})
            AddNode(position);
    }

    NodeTheme2& hub = AddNode({0, 0});
};

TEST_F(NodesAndLines, ALineSpansItsNodesOnAScaledBoard) {
    const ConnectionLine& line = AddLine({3, 2});
    EXPECT_TRUE(Spans(line, {-1, -3}, {0, 2}));
    EXPECT_EQ(line.m_HashKey, 203);
    EXPECT_EQ(AddLine({0, 1, Red}).m_LineTransform->LocalScale(), Vector3(1.5f, 0.5f, 0.5f));

    EXPECT_THROW(AddLine({0, 9}), std::invalid_argument);
    EXPECT_THROW(AddLine({0, 0}), std::invalid_argument);
}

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
    EXPECT_EQ(red.ConnectedNode(2, Colors{Blue, Red}), 1);
    EXPECT_EQ(red.ConnectedNode(1, Blue), -1);
    EXPECT_EQ(red.ConnectedNode(1, Colors{}), -1);
    EXPECT_EQ(red.ConnectedNode(3, Red), -1);

    EXPECT_EQ(AddLine({3, 4}).ConnectedNode(3, Colors{}), 4);
    EXPECT_EQ(AddLine({0, 0, None, {0, 1}}).ConnectedNode(0, Red), -1);
}

TEST_F(NodesAndLines, AColourWithoutSpritesTakesTheColourlessOnes) {
    EXPECT_EQ(SpriteOf(AddLine({0, 1, DotColor(42)})).sprite, SpriteOf(AddLine({0, 2})).sprite);
    EXPECT_NE(SpriteOf(AddLine({0, 3, Red})).sprite, SpriteOf(AddLine({0, 4, Blue})).sprite);
}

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
    EXPECT_EQ(SpriteOf(line).SortingLayer(), "UI");
    EXPECT_EQ(hub.m_SortingGroup->SortingLayer(), "UI");
    EXPECT_TRUE(hub.m_SortingGroup->IsEnabled());
    line.Signal();
    line.MoveNext(nodes);
    hub.SetMovable(true);
    hub.SetRotatable(true);
    hub.SetPortalIndex(2);
    stage.Step(5);

    line.ResetLook();
    hub.ResetLook();
    line.DrawLine(LineData{3, 4, Red}, nodes);
    stage.Wait(0.4f);
    EXPECT_TRUE(Spans(line, {-1, -3}, {-3, 1}));
    EXPECT_EQ(GlowOf(line), 0);
    EXPECT_EQ(SpriteOf(line).SortingLayer(), "Background");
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
        hub.SetRotatable(true);
        hub.SetNodeType(given);
        EXPECT_EQ(hub.nodeType, stored);
        EXPECT_EQ(Shown({hub.m_NormalNode, hub.m_PortalNode, hub.m_FreezeNode, hub.m_RotateNode}), looks);
    }

    hub.SetPortalIndex(1);
    EXPECT_THAT(Shown(hub.m_Portals), ElementsAre(1));
    hub.SetPortalIndex(5);
    EXPECT_THAT(Shown(hub.m_Portals), IsEmpty());
}

TEST_F(NodesAndLines, FreezeMarksLieOnTheFixedLinesWhicheverEndTheNodeIs) {
    AddLine({0, 1});
    AddLine({2, 0});
    AddLine({0, 0, None, {3}});
    AddLine({3, 4});
    hub.SetFreeze(lines, Blue);
    ASSERT_THAT(Shown(hub.m_FreezeNuts), ElementsAre(0, 1));

    const auto& first = *hub.m_FreezeNuts[0]->Get<FreezeLineNut>()->m_InsideInkSprite;
    const auto& second = *hub.m_FreezeNuts[1]->Get<FreezeLineNut>()->m_InsideInkSprite;
    EXPECT_TRUE(
        Coincide(DirectionOf(first.Object().Position()) + DirectionOf(second.Object().Position()), {1, 1}));
    hub.m_FreezeNuts[0]->Get<FreezeLineNut>()->SetInkColor(None);
    EXPECT_EQ(first.sprite, Resources::LoadSprite("Art/Board/freeze_ink", Color::Hex(0x2A97F5)));

    AddLine({0, 3});
    AddLine({0, 4});
    hub.SetFreeze(lines, Blue);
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
    EXPECT_EQ(node.m_Dot->color, Color::Hex(0x009E60));
    EXPECT_FALSE(node.m_TextIndexer->Object().IsActive());

    node.nodeColors.clear();
    node.stackColors = {Red};
    node.UpdateContent();
    EXPECT_EQ(node.m_Dot->color, Color::White());
    EXPECT_TRUE(node.m_StackCount->Object().IsActiveInHierarchy());
}

}  // namespace
}  // namespace strandix
