// What a player could tell from the screen at one moment. Places are in pixels from the top left.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/flow/game_state.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "puzzle/levels/piece_kinds.h"

namespace strandix {

struct GameScene;

struct GameSnapshot {
    struct NodeView {
        int index;
        Vector2 place;
        std::vector<DotColor> stack;
    };
    struct DotView {
        int node;
        std::vector<DotColor> colors;
        bool frozen;
        // Where it is drawn.
        Vector2 place;
    };

    static GameSnapshot Of(const GameScene& scene);

    bool Shows(std::string_view screen) const;
    bool Says(std::string_view text) const;
    Json ToJson() const;

    // The last state that the level flow handled.
    GameState gameState = GameState::Init;
    int level = 0;
    int map = 0;
    float remaining = 0;
    bool banner = false;
    std::vector<std::string> screens;
    std::vector<std::string> texts;
    // What a press would reach right now, by name.
    std::map<std::string, Vector2, std::less<>> buttons;
    std::vector<NodeView> nodes;
    // Those in play, in board order.
    std::vector<DotView> dots;
    // Alive under the board, in play or not.
    int dotObjects = 0;
    int objects = 0;
};

}  // namespace strandix
