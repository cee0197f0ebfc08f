/*
 * While drawing is gathered, a canvas opens itself in the queue and a group hands over its alpha.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/drawing/draw_queue.h"

namespace strandix {

void Canvas::OnGather(DrawQueue& queue) {
    queue.OpenCanvas(*this);
}

void CanvasGroup::OnGather(DrawQueue& queue) {
    queue.Fade(alpha);
}

}  // namespace strandix
