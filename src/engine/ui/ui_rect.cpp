/*
 * Works out a rectangle from anchors, given as fractions of a frame, and a size added to the area
 * they span.
 */
#include "engine/ui/ui_rect.h"

#include "engine/system/screen.h"

namespace strandix {

Vector2 UIRect::Size() const {
    // Anchors that span a width of 10 with a size of -2 give 8; anchors that coincide leave just
    // the size.
    return AnchoredRect().Size() + size;
}

bool UIRect::Contains(Vector2 worldPoint) const {
    const Vector2 scale = Object().WorldScale();
    // An object scaled to nothing has no way back from world to local points.
    return scale.x * scale.y != 0 && LocalRect().Contains(Object().ToLocal({worldPoint, 0}));
}

Rect UIRect::AnchoredRect() const {
    const SceneObject* parent = Object().Parent();
    const UIRect* parentRect = parent ? parent->Get<UIRect>() : nullptr;
    // The safe area takes precedence even over a parent's rectangle.
    const Rect frame = withinSafeArea ? Screen::SafeView()
                       : parentRect   ? parentRect->LocalRect()
                                      : Screen::View();
    return {frame.At(anchorMin), frame.At(anchorMax)};
}

void UIRect::ApplyAnchors() {
    Object().SetAnchorPoint(AnchoredRect().Centre());
}

}  // namespace strandix
