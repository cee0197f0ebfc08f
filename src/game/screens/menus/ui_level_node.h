// A numbered stop on a path of levels: passed, current or still ahead.
#pragma once

#include <fmt/format.h>

#include "engine/graphics/label.h"
#include "engine/ui/image.h"

namespace strandix {

class UILevelNode : public Component {
public:
    void Set(int level, int currentLevel) {
        m_LevelText->text = fmt::to_string(level);
        const Sprite* other = level < currentLevel ? m_ActiveLevel : m_InactiveLevel;
        m_VisibleNode->sprite = level == currentLevel ? m_HighlightedLevel : other;
    }

    Ref<Label> m_LevelText;
    Ref<Image> m_VisibleNode;
    const Sprite* m_InactiveLevel = nullptr;
    const Sprite* m_ActiveLevel = nullptr;
    const Sprite* m_HighlightedLevel = nullptr;
};

}  // namespace strandix
