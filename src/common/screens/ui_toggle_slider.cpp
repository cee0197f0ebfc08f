#include "common/screens/ui_toggle_slider.h"

#include <cmath>

namespace strandix {

void UIToggleSlider::OnPress(Vector2 point) {
    Slider::OnPress(point);
    // A finger that wanders during the press must not drag the switch half-way back.
    LetGo();

    constexpr float kTolerance = 1e-6f;
    const bool isOn = std::abs(Value() - 1) <= kTolerance;
    SetValue(isOn ? 0 : 1);
}

}  // namespace strandix
