// A node as the level editor shows it: a plain disc in the colour of the dot that starts there.
#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "puzzle/pieces/nodes/node.h"

namespace strandix {

class NodeEditor : public Node {
public:
    void UpdateNodeIndex() override {
        m_Dot->color = Tint();
        Node::UpdateNodeIndex();
    }

    virtual void EditorUpdateNodeIndex() {
        UpdateNodeIndex();
        UpdateStack();
    }

    void UpdateContent() { EditorUpdateNodeIndex(); }

    Ref<SpriteRenderer> m_Dot;
};

}  // namespace strandix
