/*
 * Counts one colour and rewrites the label after each change, so text and amount agree.
 */
#include "collections/mosaic/ui_mosaic_color_target.h"

#include <algorithm>

#include <fmt/format.h>

namespace strandix {

void UIMosaicColorTarget::Init(MosaicLayerColor color, int amount, const Sprite* sprite) {
    this->color = color;
    m_TotalAmount = amount;
    m_Amount = 0;
    m_ImageTarget->sprite = sprite;
    UpdateContent();
}

void UIMosaicColorTarget::Collect(int amount) {
    m_Amount += amount;
    UpdateContent();
}

void UIMosaicColorTarget::UpdateContent() {
    // The amount is not capped, so 48 and 5 more show as 53/50. A negative sum shows as 0.
    m_TextTarget->text = fmt::format("{0}/{1}", std::max(m_Amount, 0), m_TotalAmount);
}

}  // namespace strandix
