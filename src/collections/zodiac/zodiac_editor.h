// The settings of a sign while it is being authored in a scene. It has no behaviour.
#pragma once

#include "engine/scene/component.h"

namespace strandix {

class ZodiacEditor : public Component {
public:
    int m_Index = 0;
    float m_SpriteScale = 0;
    int m_NumOfDots = 0;
    Ref<SceneObject> m_LineContainer;
};

}  // namespace strandix
