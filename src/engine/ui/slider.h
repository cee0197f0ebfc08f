// A control that holds a value from 0 to 1. A press only takes hold of it; dragging then moves the value.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace strandix {

class Slider : public Control {
public:
    float Value() const { return m_Value; }
    // Raises valueChanged if it is a change.
    void SetValue(float value);

    Event<float> valueChanged;
    // Poses the handle and the track. It is given a value that glides after the real one.
    std::function<void(float)> show;

protected:
    void OnPress(Vector2 point) override;
    void OnDrag(Vector2 point) override;
    void OnEnable() override { m_Gliding = false; }
    void OnLateUpdate() override;

    // The rest of this press no longer moves the value.
    void LetGo() { m_Held = false; }

private:
    float FractionAt(Vector2 point) const;

    float m_Value = 0;
    float m_Shown = 0;
    float m_GripOffset = 0;
    bool m_Held = false;
    bool m_Gliding = false;
};

}  // namespace strandix
