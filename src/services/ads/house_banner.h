// The house advertisement in banner form. Its object is active exactly while it shows.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace strandix {

class CanvasGroup;
class UIRect;

class HouseBanner : public Control {
public:
    // In world units from the middle of the safe area's bottom edge, which the banner keeps to whatever
    // becomes of the window.
    struct Placement {
        // None for the whole width.
        std::optional<float> width;
        float height = 0;
        // None for centred on the edge.
        std::optional<Vector2> topLeft;
    };

    // Hidden, under a canvas.
    static HouseBanner& Build(SceneObject& parent);

    void Place(const Placement& placement);
    void FadeIn();

    Event<> clicked;

protected:
    void OnClick() override { clicked.Raise(); }

private:
    Ref<UIRect> m_Rect;
    Ref<CanvasGroup> m_Group;
    Ref<SceneObject> m_Content;
};

}  // namespace strandix
