/*
 * Passes the same text and style to measuring and to drawing, and keeps no result.
 */
#include "engine/graphics/label.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/painter.h"

namespace strandix {

float Label::Width() const {
    return Graphics::TextWidth(text, style);
}

void Label::Draw(Painter& painter) const {
    painter.DrawText(text, style);
}

}  // namespace strandix
