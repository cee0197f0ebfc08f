/*
 * Compares and prints the colours of dots, and tells dots on one node how to make room for each
 * other. SpreadSharedDots remembers nothing between calls: it checks each dot against the others,
 * derives a place from the drawing order and hands it to ShareNode.
 */
#include "puzzle/pieces/dots/dot.h"

#include <algorithm>

#include <fmt/format.h>

#include "puzzle/levels/strandix_constants.h"

namespace strandix {
namespace {

// A dot belongs to its new node before it has arrived there.
bool StandTogether(const Dot& a, const Dot& b) {
    return a.nodeIndex == b.nodeIndex &&
           Distance2D(a.Object().Position(), b.Object().Position()) < StrandixConstants::DistanceEpsilon;
}

bool IsDrawnOver(const Dot& a, const Dot& b) {
    if (a.SortingOrder() != b.SortingOrder()) return a.SortingOrder() > b.SortingOrder();
    return a.Object().SiblingIndex() > b.Object().SiblingIndex();
}

}  // namespace

bool Dot::CanMergeWith(Ref<const Dot> partner) const {
    // A null partner, or an empty colour list on either side, is no match.
    return partner && std::ranges::find_first_of(dotColors, partner->dotColors) != dotColors.end();
}

bool Dot::CanMergeWith(DotColor dotColor) const {
    return std::ranges::find(dotColors, dotColor) != dotColors.end();
}

std::string Dot::ToString() const {
    if (dotColors.empty()) return "null";
    if (dotColors.size() == 1) return std::string(NameOf(dotColors[0]));
    return fmt::format("{}_{}", NameOf(dotColors[0]), NameOf(dotColors[1]));
}

void SpreadSharedDots(std::span<const Ref<Dot>> dots) {
    for (const Ref<Dot>& dot : dots) {
        if (!dot) continue;
        int place = 0;
        int dotCount = 1;
        for (const Ref<Dot>& other : dots) {
            if (!other || other == dot || !StandTogether(*dot, *other)) continue;
            ++dotCount;
            // The place is the number of companions drawn above: sorting orders 15, 12 and 10 give
            // places 0, 1 and 2.
            if (IsDrawnOver(*other, *dot)) ++place;
        }
        dot->ShareNode(place, dotCount);
    }
}

}  // namespace strandix
