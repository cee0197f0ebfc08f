// One star of a constellation: dim until a line reaches it, then lit, and at last sparkling. Its sprite is on
// the same object.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace strandix {

class ZodiacLineDot : public Component {
public:
    void EnableHighlight(bool value);
    void SetActive(bool value);
    void EnableSparkle(bool value) { m_Sparkle->SetActive(value); }

    // What the sign's lines know it by.
    int index = 0;
    bool isActive = false;
    bool highlighted = false;

    Ref<SceneObject> m_Sparkle;
    Color m_NormalColor;
    Color m_ActiveColor;
};

}  // namespace strandix
