// The colourless line, which lets every dot through. It is dark between pulses.
#pragma once

#include <string>

#include "puzzle/pieces/lines/glowing_line.h"

namespace strandix {

class NormalLine : public GlowingLine {
public:
    std::string GetKey() const override { return "connection_line_normal"; }
    void Signal() override { Pulse(0); }

    void ApplyColorAndRotate(bool rotateCorner, DotColor /*color*/) override {
        if (m_SpriteRenderer)
            m_SpriteRenderer->sprite = rotateCorner ? m_RotateCornerSprite : m_RotateCenterSprite;
    }

    const Sprite* m_RotateCenterSprite = nullptr;
    const Sprite* m_RotateCornerSprite = nullptr;
};

}  // namespace strandix
