/*
 * Picks a skin name from a dot's colours: Purple with Blue gives "Double/Double_1" in either
 * order, while Red with Green falls through to "single/Red".
 */
#include "puzzle/pieces/dots/dot_rig.h"

#include <fmt/format.h>

namespace strandix::DotRig {

std::string SkinName(std::span<const DotColor> colors) {
    const auto isPair = [colors](DotColor a, DotColor b) {
        return colors.size() > 1 &&
               ((colors[0] == a && colors[1] == b) || (colors[0] == b && colors[1] == a));
    };
    if (isPair(DotColor::Blue, DotColor::Purple)) return "Double/Double_1";
    if (isPair(DotColor::Yellow, DotColor::Pink)) return "Double/Double_2";

    // The first colour is read unchecked, so the list must not be empty.
    const bool hasSkin = colors[0] >= DotColor::Red && colors[0] <= DotColor::Gray;
    return fmt::format("single/{}", NameOf(hasSkin ? colors[0] : DotColor::Gray));
}

}  // namespace strandix::DotRig
