/*
 * Keeps a star's flags in step with how it looks; highlighted is set even where there is no sprite
 * to tint.
 */
#include "collections/zodiac/zodiac_line_dot.h"

#include "engine/graphics/sprite_renderer.h"

namespace strandix {

void ZodiacLineDot::EnableHighlight(bool value) {
    highlighted = value;
    if (auto* sprite = Object().Get<SpriteRenderer>()) sprite->color = value ? m_ActiveColor : m_NormalColor;
}

void ZodiacLineDot::SetActive(bool value) {
    isActive = value;
    Object().SetActive(value);
}

}  // namespace strandix
