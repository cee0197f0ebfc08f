// A stage with a camera, a sky, the pools and an empty board object, on which single pieces are put by hand.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "common/pools/pool_manager.h"
#include "puzzle/pieces/dots/dot_theme3.h"
#include "puzzle/pieces/lines/connection_line.h"
#include "puzzle/pieces/nodes/node_theme2.h"
#include "support/stage.h"

namespace strandix {

class PiecesFixture : public testing::Test {
protected:
    explicit PiecesFixture(Vector2Int screenSize = {540, 960});

    DotTheme3& AddDot(std::vector<DotColor> colors, Vector2 position = Vector2(0));
    // Nodes are numbered from 0 in the order in which they are added.
    NodeTheme2& AddNode(Vector2 position, NodeType type = NodeType::None);
    ConnectionLine& AddLine(const LineData& record);

    // The dot that a press at this point of the world would find.
    Dot* DotUnder(Vector2 point) const;

    Stage stage;
    SceneObject& board = Scene::Root().AddChild("Board");
    std::vector<Ref<NodeRuntime>> nodes;
    std::vector<Ref<ConnectionLine>> lines;
};

testing::AssertionResult Coincide(Vector2 actual, Vector2 expected, float tolerance = 1e-3f);

}  // namespace strandix
