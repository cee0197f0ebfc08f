/*
 * Converts between window pixels, with y down, and view units, with y up and the origin at the
 * window's centre. SetMetrics derives the scale that the conversions share.
 */
#include "engine/system/screen.h"

#include <algorithm>

namespace strandix {

Rect Screen::View() {
    return Rect::Around(Vector2(0), Vector2(Size()) / PixelsPerUnit());
}

Rect Screen::SafeView() {
    const auto [left, top, right, bottom] = SafeInsets();
    return {ToView({left, Size().y - bottom}), ToView({Size().x - right, top})};
}

Vector2 Screen::ToView(Vector2 pixel) {
    return (pixel - Vector2(Size()) / 2.0f) * Vector2(1, -1) / PixelsPerUnit();
}

Vector2 Screen::ToPixel(Vector2 viewPoint) {
    return viewPoint * Vector2(1, -1) * PixelsPerUnit() + Vector2(Size()) / 2.0f;
}

void Screen::SetMetrics(const ScreenMetrics& metrics) {
    m_Metrics = metrics;
    m_Metrics.size = glm::max(metrics.size, 1);
    const Vector2 fit = Vector2(m_Metrics.size) / kMinViewSize;
    // The tighter axis decides: 1080 by 960 pixels allows 120 and 60, so 60 is used and the view
    // is 18 units wide.
    m_PixelsPerUnit = std::min(fit.x, fit.y);
    if (!metrics.resizing) m_SettledPixelsPerUnit = m_PixelsPerUnit;
}

}  // namespace strandix
