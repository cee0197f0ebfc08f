/*
 * Finds out what a mechanic adds by stripping it from a copy of the level. If the copy differs,
 * the mechanic is present; if its shortest win changes in length, the mechanic matters. IsIn()
 * relies on each stripping function leaving a level without the mechanic untouched.
 */
#include "levels/mechanics.h"

#include "levels/graph.h"

namespace strandix::authoring {
namespace {

void BleachLines(LevelData& level) {
    for (LineData& line : level.lines) line.color = DotColor::None;
}

template <NodeType kType>
void MakePlain(LevelData& level) {
    for (NodeData& node : level.nodes) {
        if (node.nodeType == kType) node.nodeType = NodeType::None;
    }
}

void EmptyStacks(LevelData& level) {
    for (NodeData& node : level.nodes) node.stackColors.clear();
}

void KeepFirstColors(LevelData& level) {
    for (NodeData& node : level.nodes) {
        if (node.colors.size() > 1) node.colors.resize(1);
    }
}

void StopRotation(LevelData& level) {
    for (LineData& line : level.lines) {
        // Keeping one target leaves the line in place, fixed at its first end.
        if (line.IsRotating()) line.connections.resize(1);
    }
}

LevelData Without(const Mechanic& mechanic, LevelData level) {
    mechanic.remove(level);
    return level;
}

}  // namespace

const std::array<Mechanic, 6> kMechanics{{
    {"coloured", 4, BleachLines},
    {"frozen", 8, MakePlain<NodeType::Freeze>},
    {"stack", 14, EmptyStacks},
    {"two-colour", 21, KeepFirstColors},
    {"rotating", 35, StopRotation},
    {"portal", 51, MakePlain<NodeType::Portal>},
}};

bool Mechanic::IsIn(const LevelData& level) const {
    return Without(*this, level) != level;
}

bool Mechanic::Matters(const LevelData& level, int moves, SearchLimits limits) const {
    // The cap makes a win longer than `moves` come back as NoWin, so that verdict covers both
    // longer and none. GaveUp counts as not mattering.
    limits.moves = moves;
    const Solution plain = FindShortestWin(Graph(Without(*this, level)), limits);
    return plain.verdict == Verdict::NoWin ||
           (plain.verdict == Verdict::Win && std::ssize(plain.moves) < moves);
}

}  // namespace strandix::authoring
