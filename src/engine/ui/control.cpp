/*
 * Answers whether a control can be hit, used or is held, from its rectangle, the canvas groups
 * over it and UIInput.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_rect.h"

namespace strandix {

bool PointerBlocker::Covers(Vector2 point) const {
    const auto* rect = Object().Get<UIRect>();
    return IsLive() && rect && rect->Contains(point);
}

bool Control::IsInteractable() const {
    // The walk begins at the control's own object, so a group there counts too. A disabled group
    // blocks nothing.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

bool Control::IsPressed() const {
    return UIInput::Pressed() == this;
}

}  // namespace strandix
