/*
 * Turns the JSON text of a level into LevelData and refuses a map that play could not use.
 * Conversion comes first, field by field, and needs no other record; the checks follow on the
 * finished level, because they look nodes up by index. They build on one another: the portal
 * search dereferences nodes and takes first connections that CheckNode has already vouched for.
 * The code after a Refuse relies on it not returning.
 */
#include "puzzle/levels/level_reader.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/json_fields.h"

namespace strandix {
namespace {

using namespace JsonFields;

// A line's key gives each of its ends two decimal digits.
constexpr int kMaxNodeIndex = 99;
// No real map comes near this; below it the board shrinks to a point.
constexpr float kSmallestPositive = 1e-4f;

DotColor ToColor(const Json& value, std::string_view name) {
    const int number = ToInteger(value, name);
    // A number counts as a colour only if NameOf has a name for it.
    if (NameOf(DotColor{number}).empty()) Refuse("unknown colour {} in {}", number, name);
    return DotColor{number};
}

NodeData ToNode(const Json& value, std::string_view) {
    RequireObject(value, "a node");
    return {.nodeIndex = Field(value, "nodeIndex", ToInteger),
            .position = Field(value, "position", ToVector),
            .colors = List(value, "colors", ToColor),
            .nodeType = NodeType{Field(value, "nodeType", ToInteger)},
            .connections = List(value, "connections", ToInteger),
            .stackPosition = Field(value, "stackPosition", ToVector),
            .stackColors = List(value, "stackColors", ToColor)};
}

LineData ToLine(const Json& value, std::string_view) {
    RequireObject(value, "a line");
    return {.nodeIndex1 = Field(value, "nodeIndex1", ToInteger),
            .nodeIndex2 = Field(value, "nodeIndex2", ToInteger),
            .color = Field(value, "color", ToColor),
            .connections = List(value, "connections", ToInteger)};
}

float PositiveField(const Json& object, const char* name) {
    const float number = Field(object, name, ToNumber);
    // The limit itself passes; zero, negative numbers and tiny fractions do not.
    if (number < kSmallestPositive) Refuse("{} is not positive", name);
    return number;
}

void CheckNode(const LevelData& level, const NodeData& node) {
    const int index = node.nodeIndex;
    if (index < 0 || index > kMaxNodeIndex) Refuse("node index {} is outside 0 to {}", index, kMaxNodeIndex);
    // FindNode returns the first record with an index, so a second one finds an address other than
    // its own. This works only while `node` refers into level.nodes and is not a copy.
    if (level.FindNode(index) != &node) Refuse("node index {} is repeated", index);
    // An empty list passes, since it means that no dot starts here.
    if (std::ranges::count(node.colors, DotColor::None) > 0)
        Refuse("the dot on node {} has no colour", index);
    if (node.nodeType != NodeType::Portal) return;

    for (const int target : node.connections) {
        const NodeData* exit = level.FindNode(target);
        if (!exit) Refuse("portal {} leads to node {}, which does not exist", index, target);
        if (exit->nodeType != NodeType::Portal)
            Refuse("portal {} leads to {}, which is no portal", index, target);
    }
    // The loop above accepts an empty list, and CheckPortalCycles takes the front of this one.
    if (node.connections.empty()) Refuse("portal {} leads nowhere", index);
}

void CheckLine(const LevelData& level, const LineData& line) {
    for (const int end : {line.nodeIndex1, line.nodeIndex2}) {
        if (!level.FindNode(end)) Refuse("a line ends at node {}, which does not exist", end);
    }
    // An ordinary line may carry connections; they are not checked.
    if (!line.IsRotating()) return;

    if (line.connections.empty()) Refuse("the rotating line on node {} has no targets", line.nodeIndex1);
    for (const int target : line.connections) {
        if (!level.FindNode(target)) Refuse("a rotating line turns to node {}, which does not exist", target);
    }
}

// Every portal that one or more jumps from `start` can reach.
std::set<int> PortalsBeyond(const LevelData& level, int start) {
    // The start is not entered here, so it is in the result only if some jump leads back to it.
    std::set<int> reached;
    std::vector<int> pending{start};
    while (!pending.empty()) {
        const NodeData& portal = *level.FindNode(pending.back());
        pending.pop_back();
        for (const int target : portal.connections) {
            // Only a portal seen for the first time is queued, which ends the search although
            // portals run in circles.
            if (reached.insert(target).second) pending.push_back(target);
        }
    }
    return reached;
}

// Portals come in closed cycles, each closed by a portal whose first connection leads back to where it began:
// whatever exit a dot takes, further jumps can bring it back. A one-way portal is a mistake in the map.
void CheckPortalCycles(const LevelData& level) {
    for (const NodeData& portal : level.nodes) {
        if (portal.nodeType != NodeType::Portal) continue;

        const auto closesCycle = [&](int other) {
            // Only the first connection counts. With 1 to 2, 2 to 3 or 1, and 3 to 2, portal 1 is
            // refused, because 2 lists 3 first.
            return level.FindNode(other)->connections.front() == portal.nodeIndex;
        };
        const auto canClose = [&](int exit) {
            // With 1 to 2, 2 to 3 and 3 to 1, the search from exit 2 reaches 3, 1 and 2, and 3
            // closes the cycle for portal 1.
            return std::ranges::any_of(PortalsBeyond(level, exit), closesCycle);
        };
        // The set drops repeated exits, so each is searched once.
        const std::set<int> exits(portal.connections.begin(), portal.connections.end());
        if (!std::ranges::all_of(exits, canClose))
            Refuse("portal {} does not close a cycle", portal.nodeIndex);
    }
}

}  // namespace

LevelData ReadLevel(std::string_view json) {
    const Json root = ParseJson(json);
    RequireObject(root, "the level");
    LevelData level{.level = Field(root, "level", ToInteger),
                    .time = PositiveField(root, "time"),
                    .boardScale = PositiveField(root, "boardScale"),
                    .nodes = List(root, "nodes", ToNode),
                    .lines = List(root, "lines", ToLine)};

    for (const NodeData& node : level.nodes) CheckNode(level, node);
    for (const LineData& line : level.lines) CheckLine(level, line);
    // This must follow the node checks, which ensure that every portal has connections and that
    // these lead to existing portals.
    CheckPortalCycles(level);
    return level;
}

}  // namespace strandix
