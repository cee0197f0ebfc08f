/*
 * Draws a fill or a sprite in the object's rectangle; Draw and Preload share PlaceOf, so a picture
 * is preloaded for the size at which it is drawn.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/graphics/graphics.h"
#include "engine/graphics/painter.h"
#include "engine/ui/ui_rect.h"

namespace strandix {

void Image::Draw(Painter& painter) const {
    const UIRect* frame = Object().Get<UIRect>();
    if (!frame) return;
    if (!sprite) return painter.Fill(frame->LocalRect(), m_Top, m_Bottom);
    painter.DrawPicture(*sprite, PlaceOf(*sprite, frame->LocalRect()));
}

void Image::Preload(const Sprite* picture) const {
    const UIRect* frame = Object().Get<UIRect>();
    if (!frame || !picture) return;
    Graphics::Preload(picture, picture->WidthToCover(PlaceOf(*picture, frame->LocalRect()).Size()));
}

Rect Image::PlaceOf(const Sprite& picture, const Rect& frame) const {
    if (!preserveAspect || picture.border != Vector2(0)) return frame;
    const Vector2 fit = frame.Size() / picture.size;
    // The smaller ratio fits both ways: a 1 by 1 picture in a 4 by 2 frame becomes 2 by 2,
    // centred.
    return Rect::Around(frame.Centre(), picture.size * std::min(fit.x, fit.y));
}

}  // namespace strandix
