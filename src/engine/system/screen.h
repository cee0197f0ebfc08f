// The window's size, and how world units map onto it. The view is centred on the origin with y up, and
// shows at least kMinViewSize, more where the window is taller or wider. Pixels count from the top left.
#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace strandix {

struct ScreenMetrics {
    Vector2Int size{540, 960};
    // Pixels at each edge that a notch or a system bar covers.
    struct Insets {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    } insets;
    // The window's edge is being dragged, so this size will not last.
    bool resizing = false;
};

class Screen : public Service<Screen> {
public:
    static constexpr Vector2 kMinViewSize{9, 16};
    // A window of any size stands for a phone 360 density-independent points across.
    static constexpr float kPointsPerUnit = 40;

    explicit Screen(const ScreenMetrics& metrics) { SetMetrics(metrics); }

    static Vector2Int Size() { return Self().m_Metrics.size; }
    static ScreenMetrics::Insets SafeInsets() { return Self().m_Metrics.insets; }
    static float PixelsPerUnit() { return Self().m_PixelsPerUnit; }
    static bool IsResizing() { return Self().m_Metrics.resizing; }
    // What art is rasterised for. While the window is being resized it stays as it was, and the art
    // stretches.
    static float SettledPixelsPerUnit() { return Self().m_SettledPixelsPerUnit; }
    // Pixels to a density-independent point.
    static float Density() { return PixelsPerUnit() / kPointsPerUnit; }

    // In world units, as seen from the origin: the space that a canvas lives in.
    static Rect View();
    static Rect SafeView();
    static Vector2 ToView(Vector2 pixel);
    static Vector2 ToPixel(Vector2 viewPoint);

    // The engine's side.
    void SetMetrics(const ScreenMetrics& metrics);

private:
    ScreenMetrics m_Metrics;
    float m_PixelsPerUnit = 1;
    float m_SettledPixelsPerUnit = 1;
};

}  // namespace strandix
