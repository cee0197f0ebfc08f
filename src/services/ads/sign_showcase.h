// The picture of the full-screen house advertisement: the signs of the zodiac, taking turns inside a slowly
// turning dial.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace strandix {

class Renderer;

class SignShowcase : public Component {
public:
    static SignShowcase& Build(SceneObject& parent, Vector2 position);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Pose();

    Ref<SceneObject> m_Dial;
    std::vector<Ref<Renderer>> m_Signs;
    float m_Age = 0;
};

}  // namespace strandix
