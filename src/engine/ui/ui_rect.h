// Gives an object under a canvas a rectangle that follows its parent's, and so the window.
//
// The anchors are fractions of the parent's rectangle (the window's, if the parent has none), from the bottom
// left. The rectangle is as large as the anchors' span plus `size`, and is centred on the object, whose local
// position counts from the middle of the anchors.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace strandix {

namespace Anchor {

inline constexpr Vector2 TopLeft{0, 1};
inline constexpr Vector2 Top{0.5f, 1};
inline constexpr Vector2 TopRight{1, 1};
inline constexpr Vector2 Centre{0.5f, 0.5f};
inline constexpr Vector2 Bottom{0.5f, 0};

}  // namespace Anchor

class UIRect : public Component {
public:
    // Fills the parent.
    UIRect() = default;
    // Of a fixed size, held to one point of the parent.
    explicit UIRect(Vector2 size, Vector2 anchor = Anchor::Centre)
        : anchorMin(anchor), anchorMax(anchor), size(size) {}

    Vector2 Size() const;
    Rect LocalRect() const { return Rect::Around(Vector2(0), Size()); }
    bool Contains(Vector2 worldPoint) const;

    Vector2 anchorMin{0};
    Vector2 anchorMax{1};
    Vector2 size{0};
    // Measures from the window's safe area in place of the parent's rectangle.
    bool withinSafeArea = false;

protected:
    void OnEnable() override { ApplyAnchors(); }
    void OnLateUpdate() override { ApplyAnchors(); }

private:
    Rect AnchoredRect() const;
    void ApplyAnchors();
};

}  // namespace strandix
