// What is drawn over what: by layer, then by order, then nearest (lowest z) on top, then in hierarchy order.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace strandix {

// A component with a place in the drawing order. The layers are named in the engine's settings.
class Sortable : public Component {
public:
    static constexpr std::string_view kDefaultLayer = "Default";

    Sortable() { SetSortingLayer(kDefaultLayer); }

    std::string_view SortingLayer() const;
    int SortingLayerIndex() const { return m_Layer; }
    // A name that is no layer stands for the default layer.
    void SetSortingLayer(std::string_view name);
    void SetSorting(std::string_view layer, int order);

    int sortingOrder = 0;

private:
    int m_Layer = 0;
};

// While enabled, draws everything under it as one piece at its own place. Among themselves they keep their
// order. Of nested groups the outermost counts.
class SortingGroup : public Sortable {
protected:
    void OnGather(DrawQueue& queue) override;
};

}  // namespace strandix
