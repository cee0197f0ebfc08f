// What is kept while a map is being authored in a scene. It does nothing in the game.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace strandix {

class Board;
class NodeEditor;

class LevelEditor : public Component {
public:
    // The number of the map being edited.
    int m_LevelIndex = 0;
    int m_NumberOfDot = 0;
    Ref<NodeEditor> m_NodeTemplate;
    Ref<Board> m_Board;
    std::vector<Ref<NodeEditor>> m_ListNode;
};

}  // namespace strandix
