// The parts of the UI that take presses. Each covers the UIRect of its object; of several under the pointer,
// the one drawn last takes the press, and keeps it until it ends. Images and labels let presses through.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace strandix {

// Takes presses and does nothing with them: a backdrop that shields what is behind it.
class PointerBlocker : public Component {
public:
    // Whether it would take a press at this point, were nothing in front of it.
    bool Covers(Vector2 point) const;
};

class Control : public PointerBlocker {
public:
    // Its own flag, and that of every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const;

    bool interactable = true;

protected:
    friend class UIInput;

    // Points are in world units. These are called only on a control that is interactable.
    virtual void OnPress(Vector2 /*point*/) {}
    virtual void OnDrag(Vector2 /*point*/) {}
    // The press ended over the control that it began on.
    virtual void OnClick() {}
    // Typing goes to the control that was pressed last; '\b' is a backspace.
    virtual void OnText(std::string_view /*typed*/) {}
};

}  // namespace strandix
