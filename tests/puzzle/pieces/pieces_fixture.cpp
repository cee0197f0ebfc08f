/*
 * Sets up the stage shared by the piece tests and puts dots, nodes and lines on its board. The
 * constructor has to fill the pools first, because the Add methods fetch their pieces from them.
 * Nodes must be added before the lines that refer to them, as AddLine resolves a record against
 * the nodes gathered so far.
 */
#include "puzzle/pieces/pieces_fixture.h"

#include "common/look/palette.h"
#include "common/look/sorting_layers.h"
#include "engine/graphics/camera.h"
#include "engine/system/screen.h"
#include "puzzle/pieces/templates/piece_templates.h"

namespace strandix {
namespace {

class PlainSky : public Renderer {
public:
    void Draw(Painter& painter) const override {
        painter.Fill(Screen::View(), Palette::SkyTop, Palette::SkyBottom);
    }
};

}  // namespace

PiecesFixture::PiecesFixture(Vector2Int screenSize) : stage(screenSize) {
    stage.Add<Camera>();
    stage.Add<PlainSky>().SetSortingLayer(SortingLayers::Sky);
    auto& pools = stage.Add<PoolManager>();
    pools.m_PoolInfoDict = BuildPieceTemplates(Scene::Root());
    stage.Step();
}

DotTheme3& PiecesFixture::AddDot(std::vector<DotColor> colors, Vector2 position) {
    // Cloned from the pool's original instead of being taken from the pool, as nodes and lines
    // are.
    auto& dot = Scene::Clone(*PoolManager::Instance->TakeOrigin<DotTheme3>("dot_spine"), board);
    dot.Init(NodeData{.colors = std::move(colors)});
    dot.Object().SetPosition({position, 0});
    return dot;
}

NodeTheme2& PiecesFixture::AddNode(Vector2 position, NodeType type) {
    auto& node = *PoolManager::Instance->Take<NodeTheme2>("node_2");
    // The index is the node's place in the list, so it is read before the node is appended.
    node.nodeIndex = static_cast<int>(nodes.size());
    node.Object().SetParent(board, Keep::LocalPose);
    node.Object().SetPosition({position, 0});
    node.Object().SetActive(true);
    node.SetNodeType(type);
    nodes.push_back(node);
    return node;
}

ConnectionLine& PiecesFixture::AddLine(const LineData& record) {
    // Any value but None counts as coloured, even one without sprites of its own.
    const bool colored = record.color != DotColor::None;
    auto& line = *PoolManager::Instance->Take<ConnectionLine>(colored ? "connection_line_color"
                                                                      : "connection_line_normal");
    line.Object().SetParent(board, Keep::LocalPose);
    line.Object().SetActive(true);
    line.lineColor = record.color;
    // If this throws on a bad record, the line is not added to the list.
    line.DrawLine(record, nodes);
    lines.push_back(line);
    return line;
}

Dot* PiecesFixture::DotUnder(Vector2 point) const {
    // The world point becomes a screen pixel first, so picking goes through the camera as a press
    // would.
    const BoxCollider* hit = Raycast(*Camera::Main(), Screen::ToPixel(point));
    return hit ? hit->Object().Get<Dot>() : nullptr;
}

// Compares x and y alone; depth is ignored when a caller passes a 3D position.
testing::AssertionResult Coincide(Vector2 actual, Vector2 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}) is not ({}, {})", actual.x, actual.y, expected.x, expected.y);
}

}  // namespace strandix
