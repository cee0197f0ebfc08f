#include "engine/ui/image.h"

#include <algorithm>

#include "engine/graphics/painter.h"
#include "engine/ui/ui_rect.h"

namespace strandix {

void Image::Draw(Painter& painter) const {
    const UIRect* frame = Object().Get<UIRect>();
    if (!frame) return;
    Rect rect = frame->LocalRect();
    if (!sprite) return painter.Fill(rect, m_Top, m_Bottom);

    if (preserveAspect && sprite->border == Vector2(0)) {
        const Vector2 fit = rect.Size() / sprite->size;
        rect = Rect::Around(rect.Centre(), sprite->size * std::min(fit.x, fit.y));
    }
    painter.DrawPicture(*sprite, rect);
}

}  // namespace strandix
