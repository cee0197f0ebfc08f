// Numbers and names that several parts of the puzzle must agree on.
#pragma once

namespace strandix {

struct StrandixConstants {
    // Seconds that a dot takes to move to a node.
    static constexpr float DotMoveDuration = 0.3f;
    // Thickness of a line's sprite, in board units.
    static constexpr float LineWidth = 0.5f;
    // A position nearer than this to a node or a dot counts as theirs.
    static constexpr float DistanceEpsilon = 0.1f;
    // How many maps the game has.
    static constexpr int MaxLevelMap = 60;
    // Preference key of the stored level order.
    static constexpr const char* LevelDictSaveKey = "_level_dict_1";
};

}  // namespace strandix
