/*
 * Turns the pointer's state into presses, drags and clicks. BeginFrame first lets go of controls
 * that are no longer usable, then compares the button with the last frame to choose Press, Drag or
 * Release, and last sends typing to the focused control. Press picks the one control that gets the
 * drags, and Release clicks it if it is still the target.
 */
#include "engine/ui/ui_input.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"

namespace strandix {
namespace {

std::pair<int, int> CanvasPlaceOf(const PointerBlocker& target) {
    const auto* canvas = target.Object().GetInParents<Canvas>();
    // Pairs compare by layer first and then by order. A target without a canvas ranks as 0, 0.
    return canvas ? std::pair(canvas->SortingLayerIndex(), canvas->sortingOrder) : std::pair(0, 0);
}

Control* IfUsable(const Ref<Control>& control) {
    return control && control->IsLive() && control->IsInteractable() ? control.Get() : nullptr;
}

}  // namespace

PointerBlocker* UIInput::TargetAt(Vector2 pixel) {
    PointerBlocker* top = nullptr;
    for (PointerBlocker* target : Scene::Root().GetInChildren<PointerBlocker>()) {
        if (!target->Covers(Screen::ToView(pixel))) continue;
        // On a tie the later one in the list wins.
        if (!top || CanvasPlaceOf(*target) >= CanvasPlaceOf(*top)) top = target;
    }
    return top;
}

Control* UIInput::Pressed() {
    return Self().m_OverHeld ? Self().m_Held.Get() : nullptr;
}

Control* UIInput::Focused() {
    return Self().m_Focused.Get();
}

bool UIInput::BeginFrame(const PointerState& pointer, std::string_view typed) {
    // A control that was hidden or switched off loses its press for good, even if it comes back.
    m_Held = IfUsable(m_Held);
    m_Focused = IfUsable(m_Focused);

    const bool wasDown = std::exchange(m_WasDown, pointer.down);
    RunGuarded([&] {
        if (pointer.down) {
            wasDown ? Drag(pointer.position) : Press(pointer.position);
        } else if (wasDown) {
            Release(pointer);
        }
        if (m_Focused && !typed.empty()) m_Focused->OnText(typed);
    });
    // This stays true when the held control is lost midway, so the rest of that press does not
    // reach the game.
    return m_HasPress;
}

void UIInput::Press(Vector2 pixel) {
    PointerBlocker* target = TargetAt(pixel);
    // A plain blocker, or a control that is not interactable, also claims the press, though
    // nothing is then held.
    m_HasPress = m_OverHeld = target != nullptr;
    // A press elsewhere therefore takes the focus away.
    m_Held = m_Focused = IfUsable(dynamic_cast<Control*>(target));
    if (m_Held) m_Held->OnPress(Screen::ToView(pixel));
}

void UIInput::Drag(Vector2 pixel) {
    if (!m_Held) return;
    m_OverHeld = m_Held->Covers(Screen::ToView(pixel));
    m_Held->OnDrag(Screen::ToView(pixel));
}

void UIInput::Release(const PointerState& pointer) {
    // Emptied before OnClick, so the control no longer counts as pressed while its click runs.
    const Ref<Control> held = std::exchange(m_Held, nullptr);
    m_HasPress = false;
    if (held && !pointer.cancelled && TargetAt(pointer.position) == held.Get()) held->OnClick();
}

}  // namespace strandix
