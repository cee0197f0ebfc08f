// A control that is clicked.
#pragma once

#include "engine/core/event.h"
#include "engine/time/tween.h"
#include "engine/ui/control.h"

namespace strandix {

class Button : public Control {
public:
    Event<> clicked;
    // A child that dips while the button is held and bounces back. The button owns its scale.
    Ref<SceneObject> face;

protected:
    void OnClick() override { clicked.Raise(); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    Tween m_Bounce;
    bool m_Dipped = false;
};

}  // namespace strandix
