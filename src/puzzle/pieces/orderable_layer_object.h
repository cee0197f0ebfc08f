// A piece that the board can move about in the drawing order.
#pragma once

#include <string_view>

namespace strandix {

class IOrderableLayerObject {
public:
    virtual ~IOrderableLayerObject() = default;

    virtual void OrderSortingOrder(int sortingOrder) = 0;
    virtual void OrderSortingLayer(std::string_view layerName) = 0;
};

}  // namespace strandix
