/*
 * Turns a drag into a value from 0 to 1 and, late in each frame, eases the shown value towards it.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/time/frame_time.h"
#include "engine/ui/ui_rect.h"

namespace strandix {

void Slider::SetValue(float value) {
    value = Clamp01(value);
    if (value == m_Value) return;
    m_Value = value;
    valueChanged.Raise(value);
}

void Slider::OnPress(Vector2 point) {
    m_Held = true;
    // Keeps the value from jumping to the pointer. Gripped at 0.6 with a value of 0.5, the offset
    // is -0.1, so a drag to 0.7 gives 0.6.
    m_GripOffset = m_Value - FractionAt(point);
}

void Slider::OnDrag(Vector2 point) {
    if (m_Held) SetValue(FractionAt(point) + m_GripOffset);
}

void Slider::OnLateUpdate() {
    constexpr float kGlideRate = 22;
    constexpr float kArrived = 0.001f;

    // It appears at its value, and glides only from then on.
    const bool glides = m_Gliding && std::abs(m_Shown - m_Value) > kArrived;
    // The exponential of the frame time makes the glide equally fast at any frame rate.
    m_Shown = glides ? Lerp(m_Value, m_Shown, std::exp(-kGlideRate * Time::DeltaTime())) : m_Value;
    m_Gliding = true;
    if (show) show(m_Shown);
}

float Slider::FractionAt(Vector2 point) const {
    const Rect rect = Object().Get<UIRect>()->LocalRect();
    return (Object().ToLocal({point, 0}).x - rect.min.x) / rect.Size().x;
}

}  // namespace strandix
