// A slider that serves as a switch: one press anywhere on it flips it between 0 and 1.
#pragma once

#include "engine/ui/slider.h"

namespace strandix {

class UIToggleSlider : public Slider {
protected:
    void OnPress(Vector2 point) override;
};

}  // namespace strandix
