// What a position calls for. A dot is the centre of a match on one of its colours when the lines open to that
// colour reach two or more nodes, and those hold between them two or more dots that carry it: its side dots.
#include <algorithm>

#include "puzzle/board/board.h"
#include "puzzle/board/dot_list.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

constexpr std::size_t kLeastSides = 2;

bool IsMixed(const Dot& dot) {
    return dot.dotColors.size() > 1;
}

}  // namespace

// Empty unless they make a match.
std::vector<Ref<Dot>> Board::FindSideDots(const std::vector<NodeRuntime*>& neighbours, DotColor color) const {
    std::vector<Ref<Dot>> sides;
    for (const NodeRuntime* neighbour : neighbours) {
        for (const auto& dot : m_DotHandlers) {
            if (dot->nodeIndex == neighbour->nodeIndex && dot->CanMergeWith(color)) sides.push_back(dot);
        }
    }
    if (neighbours.size() < kLeastSides || sides.size() < kLeastSides) return {};
    return sides;
}

// Centres of several colours come first; then side dots of several colours, which split before they can be
// collected; then plain merges.
std::optional<Board::BoardCheckedResult> Board::InternalCheckBoard() const {
    BoardCheckedResult mergeThenSplit(ActionResult::MergeThenSplit);
    BoardCheckedResult split(ActionResult::Split);
    BoardCheckedResult merge(ActionResult::Merge);

    for (const auto& centre : m_DotHandlers) {
        const NodeRuntime* node = FindNode(centre->nodeIndex);
        if (!node) continue;

        for (const DotColor color : centre->dotColors) {
            const std::vector<Ref<Dot>> sides = FindSideDots(FindConnectedNode(*node, color), color);
            if (sides.empty()) continue;

            AddOnce(IsMixed(*centre) ? mergeThenSplit.sideDots : merge.sideDots, centre);
            for (const auto& side : sides) {
                if (IsMixed(*side)) AddOnce(split.sideDots, side);
            }
        }
    }

    for (const BoardCheckedResult* result : {&mergeThenSplit, &split, &merge}) {
        if (!result->sideDots.empty()) return *result;
    }
    return std::nullopt;
}

// Every portal sends on one dot, whatever stands at the exit. The dots are drawn there only later.
std::optional<Board::BoardCheckedResult> Board::InternalCheckTeleport() {
    BoardCheckedResult teleport(ActionResult::Teleport);
    for (const auto& portal : m_NodeHandlers) {
        if (portal->nodeType != NodeType::Portal) continue;

        const auto traveller = std::ranges::find_if(m_DotHandlers, [&](const Ref<Dot>& dot) {
            return dot->nodeIndex == portal->nodeIndex && !Contains(teleport.sideDots, dot);
        });
        if (traveller == m_DotHandlers.end()) continue;

        if (const NodeRuntime* exit = FindConnectedPortalNode(*portal)) {
            (*traveller)->nodeIndex = exit->nodeIndex;
            teleport.sideDots.push_back(*traveller);
        }
    }
    if (teleport.sideDots.empty()) return std::nullopt;
    return teleport;
}

}  // namespace strandix
