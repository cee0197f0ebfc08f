/*
 * Measures a map as drawn and reports clashes as sentences; separately, it hashes the graph so
 * that maps with the same connections can be recognised. Both paths first flatten the lines into
 * segments, one for each target of a rotating line. The checks use positions multiplied by the
 * board scale and append to one fault list, nodes and their counters first, then pairs of
 * segments. The signature ignores positions.
 */
#include "levels/layout.h"

#include <algorithm>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace strandix::authoring {
namespace {

// All in world units.
constexpr Rect kBoardArea{{-3.5f, -5}, {3.5f, 4.5f}};
constexpr float kNodeSpacing = 1.4f;
constexpr float kLineToNode = 0.6f;
constexpr float kCounterToLine = 0.4f;
constexpr float kCounterToOwnNode = 0.6f;
constexpr float kCounterToOtherNode = 0.8f;
// Slack for float error: nodes meant to be 1.4 apart that measure 1.39999 still pass.
constexpr float kRounding = 1e-4f;

// A fixed line, or a rotating one at one of its targets.
struct Segment {
    int from;
    int to;
    // False for the targets of a rotating line, which are taken up one at a time; Run() leaves
    // them out of the pairwise tests.
    bool fixed;

    std::string Name() const { return fmt::format("line {}-{}", from, to); }
    bool Joins(int node) const { return from == node || to == node; }
};

std::vector<Segment> SegmentsOf(const LevelData& level) {
    std::vector<Segment> segments;
    for (const LineData& line : level.lines) {
        for (const int end : line.IsRotating() ? line.connections : std::vector{line.nodeIndex2}) {
            // A target equal to the line's own node has no length, and Nearest() would divide by
            // zero on it.
            if (end != line.nodeIndex1) segments.push_back({line.nodeIndex1, end, !line.IsRotating()});
        }
    }
    return segments;
}

class LayoutCheck {
public:
    explicit LayoutCheck(const LevelData& level) : m_Level(level), m_Segments(SegmentsOf(level)) {}

    std::vector<std::string> Run() {
        for (const NodeData& node : m_Level.nodes) {
            CheckNode(node.nodeIndex);
            if (!node.stackColors.empty()) CheckCounter(node);
        }
        for (auto a = m_Segments.begin(); a != m_Segments.end(); ++a) {
            // Stopping short of `a` looks at each pair once.
            for (auto b = m_Segments.begin(); b != a; ++b) {
                if (!a->fixed || !b->fixed) continue;
                // Both tests are needed: one alone would also fire where a segment crosses only
                // the extension of the other beyond its ends.
                if (Straddles(*a, *b) && Straddles(*b, *a)) Fault("{} crosses {}", b->Name(), a->Name());
                // Compares ends without regard to direction, so 3-5 and 5-3 count as the same
                // line.
                if (a->Joins(b->from) && a->Joins(b->to)) Fault("{} is listed twice", b->Name());
            }
        }
        return m_Faults;
    }

private:
    void CheckNode(int node) {
        const Vector2 centre = At(node);
        if (!kBoardArea.Contains(centre)) Fault("node {} is outside the board area", node);
        for (const NodeData& other : m_Level.nodes) {
            // Looking only at higher indices reports each pair once and keeps a node from crowding
            // itself.
            if (other.nodeIndex > node && Crowds(centre, At(other.nodeIndex), kNodeSpacing)) {
                Fault("nodes {} and {} are less than {} apart", node, other.nodeIndex, kNodeSpacing);
            }
        }
        for (const Segment& segment : m_Segments) {
            // Lines that end at this node are at distance zero by design, so they are skipped.
            if (!segment.Joins(node) && Crowds(centre, Nearest(segment, centre), kLineToNode)) {
                Fault("{} passes within {} of node {}", segment.Name(), kLineToNode, node);
            }
        }
    }

    void CheckCounter(const NodeData& node) {
        // The stack position is an offset from its node, and scales with the board just as the
        // node's position does.
        const Vector2 counter = At(node.nodeIndex) + node.stackPosition * m_Level.boardScale;
        for (const NodeData& other : m_Level.nodes) {
            // Comparing addresses works because `node` is itself an element of m_Level.nodes. A
            // counter may sit closer to its own node than to others.
            if (Crowds(counter, At(other.nodeIndex),
                       &other == &node ? kCounterToOwnNode : kCounterToOtherNode)) {
                Fault("the counter of stack {} covers node {}", node.nodeIndex, other.nodeIndex);
            }
        }
        for (const Segment& segment : m_Segments) {
            if (Crowds(counter, Nearest(segment, counter), kCounterToLine)) {
                Fault("the counter of stack {} covers {}", node.nodeIndex, segment.Name());
            }
        }
    }

    Vector2 At(int node) const { return Vector2(m_Level.FindNode(node)->position) * m_Level.boardScale; }

    static bool Crowds(Vector2 a, Vector2 b, float room) { return Distance2D(a, b) < room - kRounding; }

    Vector2 Nearest(const Segment& segment, Vector2 point) const {
        const Vector2 start = At(segment.from);
        const Vector2 along = At(segment.to) - start;
        // The projection is clamped to the segment. From (0, 0) to (4, 0), the point (6, 1) gives
        // 24 / 16 = 1.5, which becomes 1, so the nearest point is the end (4, 0).
        return start + along * Clamp01(glm::dot(point - start, along) / glm::dot(along, along));
    }

    // Whether the ends of `segment` lie on opposite sides of `other`.
    bool Straddles(const Segment& segment, const Segment& other) const {
        const Vector2 normal = Perpendicular(At(other.to) - At(other.from));
        const auto side = [&](int node) { return glm::dot(At(node) - At(other.from), normal); };
        // Ends on opposite sides give a negative product. Segments that share a node have a zero
        // factor, so meeting there is no crossing.
        return side(segment.from) * side(segment.to) < -kRounding;
    }

    template <class... Args>
    void Fault(fmt::format_string<Args...> text, Args&&... args) {
        m_Faults.push_back(fmt::format(text, std::forward<Args>(args)...));
    }

    // Held by reference, so the level must outlive the check.
    const LevelData& m_Level;
    std::vector<Segment> m_Segments;
    std::vector<std::string> m_Faults;
};

std::size_t HashUnordered(std::vector<std::size_t> values) {
    // Sorting makes the hash independent of the order in which neighbours were found, and the
    // spaces keep 1, 23 apart from 12, 3.
    std::ranges::sort(values);
    return std::hash<std::string>()(fmt::format("{}", fmt::join(values, " ")));
}

}  // namespace

std::vector<std::string> LayoutFaults(const LevelData& level) {
    return LayoutCheck(level).Run();
}

// Each node is labelled by its neighbours' labels, over and over, until a label tells of the whole graph.
std::size_t GraphSignature(const LevelData& level) {
    const std::vector<Segment> segments = SegmentsOf(level);
    std::map<int, std::size_t> labels;
    for (const NodeData& node : level.nodes) labels[node.nodeIndex] = 0;

    // Labels start equal, so the first round tells nodes apart only by their number of segments;
    // each further round takes in nodes one step further away.
    for (std::size_t round = 0; round < level.nodes.size(); ++round) {
        // The old labels are gathered here before any is replaced, so the result of a round does
        // not depend on the order of the nodes.
        std::map<int, std::vector<std::size_t>> around;
        for (const Segment& segment : segments) {
            around[segment.from].push_back(labels[segment.to]);
            around[segment.to].push_back(labels[segment.from]);
        }
        for (auto& [node, label] : labels) label = HashUnordered(around[node]);
    }

    std::vector<std::size_t> all;
    for (const auto& [node, label] : labels) all.push_back(label);
    return HashUnordered(all);
}

}  // namespace strandix::authoring
