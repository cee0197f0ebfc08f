/*
 * Enters the renderer in the draw queue when drawables are gathered.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/drawing/draw_queue.h"

namespace strandix {

void Renderer::OnGather(DrawQueue& queue) {
    queue.Add(*this);
}

}  // namespace strandix
