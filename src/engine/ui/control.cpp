#include "engine/ui/control.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_rect.h"

namespace strandix {
namespace {

bool AllGroupsAllow(const SceneObject& from, bool CanvasGroup::*flag) {
    for (const SceneObject* object = &from; object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !(group->*flag)) return false;
    }
    return true;
}

}  // namespace

bool PointerBlocker::Covers(Vector2 point) const {
    const auto* rect = Object().Get<UIRect>();
    return IsLive() && rect && rect->Contains(point) && AllGroupsAllow(Object(), &CanvasGroup::blocksPointer);
}

bool Control::IsInteractable() const {
    return interactable && AllGroupsAllow(Object(), &CanvasGroup::interactable);
}

bool Control::IsPressed() const {
    return UIInput::Pressed() == this;
}

}  // namespace strandix
