// Draws a text, in the world or on a canvas. A line feed starts a new line.
#pragma once

#include <string>

#include "engine/graphics/renderer.h"
#include "engine/graphics/text_style.h"

namespace strandix {

class Label : public Renderer {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {})
        : text(std::move(text)), style(style) {}

    // Of the widest line, in local units.
    float Width() const;
    void Draw(Painter& painter) const override;

    std::string text;
    TextStyle style;
};

}  // namespace strandix
