/*
 * Translates layer names to positions in the engine's list, and back.
 */
#include "engine/graphics/sorting.h"

#include <algorithm>

#include "engine/graphics/drawing/draw_queue.h"
#include "engine/graphics/graphics.h"

namespace strandix {

std::string_view Sortable::SortingLayer() const {
    // `at` throws if the list has no such index, as with 0 when it is empty.
    return Graphics::SortingLayers().at(m_Layer);
}

void Sortable::SetSortingLayer(std::string_view name) {
    const auto& layers = Graphics::SortingLayers();
    auto layer = std::ranges::find(layers, name);
    // An unknown name falls back to the default layer, or to index 0 if that is not listed either.
    if (layer == layers.end()) layer = std::ranges::find(layers, kDefaultLayer);
    m_Layer = layer == layers.end() ? 0 : static_cast<int>(layer - layers.begin());
}

void Sortable::SetSorting(std::string_view layer, int order) {
    SetSortingLayer(layer);
    sortingOrder = order;
}

void SortingGroup::OnGather(DrawQueue& queue) {
    queue.OpenGroup(*this);
}

}  // namespace strandix
