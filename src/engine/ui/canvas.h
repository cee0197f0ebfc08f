// The root of a piece of UI. A canvas covers the window, in world units with the origin in the middle, and
// does not move with the camera. Everything under it is drawn as one piece at the canvas's sorting place,
// in hierarchy order (among renderers of the same layer and order).
#pragma once

#include "engine/graphics/sorting.h"

namespace strandix {

class Canvas : public Sortable {
protected:
    void OnGather(DrawQueue& queue) override;
};

// Fades or switches off everything under it together.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // When false, the controls under it still take presses but do nothing.
    bool interactable = true;

protected:
    void OnGather(DrawQueue& queue) override;
};

}  // namespace strandix
