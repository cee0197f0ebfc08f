// Small maps in a line of code, for the tests of the authoring tool.
#pragma once

#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "levels/level_file.h"
#include "puzzle/levels/level_data.h"

namespace strandix::authoring {

// By DotColor: K is Pink.
inline constexpr std::string_view kColorLetters = "-RGBYPKOC";

// A letter's place in kColorLetters is its DotColor, so "P-B" gives 5, 0 and 3: purple, blank,
// blue. An empty string gives no colours, which leaves a node without a dot. Letters must come
// from that set, as find has no colour to return for others.
inline std::vector<DotColor> ColorsOf(std::string_view letters) {
    std::vector<DotColor> colors;
    for (const char letter : letters) colors.push_back(static_cast<DotColor>(kColorLetters.find(letter)));
    return colors;
}

// Nodes numbered from 0, each with the colours of its dot, joined in a chain.
class Sketch {
public:
    Sketch(std::initializer_list<std::string_view> dots) {
        for (const std::string_view letters : dots) {
            const int index = std::ssize(m_Level.nodes);
            m_Level.nodes.push_back({.nodeIndex = index, .colors = ColorsOf(letters)});
            if (index > 0) Join(index - 1, index);
        }
    }

    // Lines are kept in the order of the calls. Like the other steps it returns the sketch itself,
    // so calls can be chained.
    Sketch& Join(int a, int b, DotColor color = DotColor::None) {
        m_Level.lines.push_back({a, b, color});
        return *this;
    }
    // Looks for a plain line without a colour, so name the ends in the order they were joined,
    // which for the chain is lower number first.
    Sketch& Cut(int a, int b) {
        std::erase(m_Level.lines, LineData{a, b});
        return *this;
    }
    Sketch& Dye(int a, int b, DotColor color) { return Cut(a, b).Join(a, b, color); }
    // A rotating line names its pivot as both ends and keeps where it can point in the targets.
    Sketch& Rotate(int pivot, std::vector<int> targets) {
        m_Level.lines.push_back({pivot, pivot, DotColor::None, std::move(targets)});
        return *this;
    }
    Sketch& Freeze(int node) {
        m_Level.nodes[node].nodeType = NodeType::Freeze;
        return *this;
    }
    // The first letter is the first to refill the node.
    Sketch& Stack(int node, std::string_view letters) {
        m_Level.nodes[node].stackColors = ColorsOf(letters);
        return *this;
    }
    Sketch& Portal(int node, std::vector<int> exits) {
        // A node has one type, so this replaces an earlier Freeze of the same node. The exits lead
        // one way; a way back takes a second call on the other node.
        m_Level.nodes[node].nodeType = NodeType::Portal;
        m_Level.nodes[node].connections = std::move(exits);
        return *this;
    }

    // Lets a sketch be passed wherever a level is wanted. The reference points into the sketch, so
    // copy the level if it must outlive a temporary.
    operator const LevelData&() const { return m_Level; }

private:
    LevelData m_Level{.time = 1};
};

// A crowded ring of nodes with any mix of mechanics. It may be unwinnable, or start with a match.
inline LevelData RandomMap(std::mt19937& random) {
    using enum DotColor;
    const Sketch crowds[] = {{"B", "B", "B", "P", "P", "P", "", ""},
                             {"BP", "B", "B", "P", "P", "", ""},
                             {"BP", "BP", "B", "P", "", "", ""},
                             {"B", "B", "B", "B", "P", "", ""}};
    Sketch sketch = crowds[random() % std::size(crowds)];
    const int count = std::ssize(LevelData(sketch).nodes);
    const auto node = [&] { return static_cast<int>(random() % count); };
    const auto sometimes = [&] { return random() % 3 == 0; };

    for (const DotColor color : {None, None, Blue, Purple}) {
        const int from = node();
        // With seven nodes the offset runs from 2 to 6, so a line never ends where it starts or at
        // the next node round the ring.
        sketch.Join(from, (from + 2 + random() % (count - 2)) % count, color);
    }
    if (sometimes()) sketch.Freeze(node());
    if (sometimes()) sketch.Stack(node(), sometimes() ? "P-B" : "PP");
    if (sometimes()) sketch.Rotate(0, {2, 4});
    // One exit each leaves no choice of where a dot comes out, so a game has a single course.
    if (sometimes()) sketch.Portal(1, {5}).Portal(5, {1});

    LevelData level = sketch;
    for (NodeData& record : level.nodes) {
        // Trades dots between nodes, so the crowd keeps its colours while frozen nodes, stacks and
        // portals stay put. The ring has radius 3, with seven nodes about 51 degrees apart.
        std::swap(record.colors, level.nodes[node()].colors);
        record.position = {3.0f * DirectionAt(360.0f * record.nodeIndex / count), 0};
    }
    return level;
}

inline constexpr const char* kPackagedMaps = STRANDIX_SOURCE_DIR "/assets/Levels";

inline LevelData PackagedMap(int map) {
    return LoadLevelFile(fmt::format("{}/Level_{}.json", kPackagedMaps, map));
}

}  // namespace strandix::authoring
