// The orthographic camera through which the world is seen: the screen's view, centred on the camera's object.
// Canvases do not move with it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace strandix {

class Camera : public Component {
public:
    // The camera enabled last, or null.
    static Camera* Main() { return s_Main.Get(); }

    // The point under a pixel on the plane z = 0.
    Vector3 ScreenToWorld(Vector2 pixel) const;
    Vector2 WorldToScreen(Vector3 point) const;

protected:
    void OnEnable() override { s_Main = this; }

private:
    static inline Ref<Camera> s_Main;
};

}  // namespace strandix
