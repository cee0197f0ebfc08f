// Offers each press to the UI before the game world sees it, and routes typing.
#pragma once

#include <string_view>

#include "engine/core/service.h"
#include "engine/system/pointer.h"
#include "engine/ui/control.h"

namespace strandix {

class UIInput : public Service<UIInput> {
public:
    // What would take a press at this pixel, or null.
    static PointerBlocker* TargetAt(Vector2 pixel);
    // The control that the pointer is holding, while it is over it.
    static Control* Pressed();
    static Control* Focused();

    // The engine's side. Returns whether the UI has the current press.
    bool BeginFrame(const PointerState& pointer, std::string_view typed);

private:
    void Press(Vector2 pixel);
    void Drag(Vector2 pixel);
    void Release(const PointerState& pointer);

    Ref<Control> m_Held;
    Ref<Control> m_Focused;
    bool m_OverHeld = false;
    bool m_HasPress = false;
    bool m_WasDown = false;
};

}  // namespace strandix
