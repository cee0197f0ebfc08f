#include "puzzle/levels/level_reader.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace strandix {
namespace {

// A line's key gives each of its ends two decimal digits.
constexpr int kMaxNodeIndex = 99;
// No real map comes near these; beyond them floats overflow or the board shrinks to a point.
constexpr double kLargestNumber = 1e6;
constexpr float kSmallestPositive = 1e-4f;

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

void RequireObject(const Json& value, std::string_view name) {
    if (!value.is_object()) Refuse("{} is not an object", name);
}

float ToNumber(const Json& value, std::string_view name) {
    if (!value.is_number()) Refuse("{} is not a number", name);
    if (!(std::abs(value.get<double>()) <= kLargestNumber)) Refuse("{} is out of range", name);
    return value.get<float>();
}

int ToInteger(const Json& value, std::string_view name) {
    const float number = ToNumber(value, name);
    if (value.get<double>() != std::trunc(number)) Refuse("{} is not a whole number", name);
    return static_cast<int>(number);
}

DotColor ToColor(const Json& value, std::string_view name) {
    const int number = ToInteger(value, name);
    if (NameOf(DotColor{number}).empty()) Refuse("unknown colour {} in {}", number, name);
    return DotColor{number};
}

// A missing field reads as zero.
template <class T>
T Field(const Json& object, const char* name, T (*convert)(const Json&, std::string_view)) {
    const auto found = object.find(name);
    return found == object.end() ? T{} : convert(*found, name);
}

// A missing list reads as empty.
template <class T>
std::vector<T> List(const Json& object, const char* name, T (*convert)(const Json&, std::string_view)) {
    const auto found = object.find(name);
    if (found == object.end()) return {};
    if (!found->is_array()) Refuse("{} is not a list", name);

    std::vector<T> items;
    for (const Json& item : *found) items.push_back(convert(item, name));
    return items;
}

Vector3 ToVector(const Json& value, std::string_view name) {
    RequireObject(value, name);
    return {Field(value, "x", ToNumber), Field(value, "y", ToNumber), Field(value, "z", ToNumber)};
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
    if (number < kSmallestPositive) Refuse("{} is not positive", name);
    return number;
}

void CheckNode(const LevelData& level, const NodeData& node) {
    const int index = node.nodeIndex;
    if (index < 0 || index > kMaxNodeIndex) Refuse("node index {} is outside 0 to {}", index, kMaxNodeIndex);
    if (level.FindNode(index) != &node) Refuse("node index {} is repeated", index);
    if (std::ranges::count(node.colors, DotColor::None) > 0)
        Refuse("the dot on node {} has no colour", index);
    if (node.nodeType != NodeType::Portal) return;

    for (const int target : node.connections) {
        const NodeData* exit = level.FindNode(target);
        if (!exit) Refuse("portal {} leads to node {}, which does not exist", index, target);
        if (exit->nodeType != NodeType::Portal)
            Refuse("portal {} leads to {}, which is no portal", index, target);
    }
    if (node.connections.empty()) Refuse("portal {} leads nowhere", index);
}

void CheckLine(const LevelData& level, const LineData& line) {
    for (const int end : {line.nodeIndex1, line.nodeIndex2}) {
        if (!level.FindNode(end)) Refuse("a line ends at node {}, which does not exist", end);
    }
    if (!line.IsRotating()) return;

    if (line.connections.empty()) Refuse("the rotating line on node {} has no targets", line.nodeIndex1);
    for (const int target : line.connections) {
        if (!level.FindNode(target)) Refuse("a rotating line turns to node {}, which does not exist", target);
    }
}

// Every portal that one or more jumps from `start` can reach.
std::set<int> PortalsBeyond(const LevelData& level, int start) {
    std::set<int> reached;
    std::vector<int> pending{start};
    while (!pending.empty()) {
        const NodeData& portal = *level.FindNode(pending.back());
        pending.pop_back();
        for (const int target : portal.connections) {
            if (reached.insert(target).second) pending.push_back(target);
        }
    }
    return reached;
}

// The board numbers portals by jumping at random until it meets the one whose first connection is where it
// set out. That ends only if every portal is some portal's first connection and no jump is one-way.
void CheckPortalCycles(const LevelData& level) {
    for (const NodeData& portal : level.nodes) {
        if (portal.nodeType != NodeType::Portal) continue;

        const auto closesCycle = [&](int other) {
            return level.FindNode(other)->connections.front() == portal.nodeIndex;
        };
        const auto canClose = [&](int exit) {
            return std::ranges::any_of(PortalsBeyond(level, exit), closesCycle);
        };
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
    CheckPortalCycles(level);
    return level;
}

}  // namespace strandix
