// The part of a map that play never changes, arranged for quick look-ups: who neighbours whom at each
// turn of the rotating lines, where the portals lead and what the stacks hold.
#pragma once

#include <vector>

#include "levels/position.h"
#include "puzzle/levels/level_data.h"

namespace strandix::authoring {

class Graph {
public:
    struct Link {
        int node = 0;
        int color = 0;

        bool Admits(Piece dot) const { return color == 0 || dot.Carries(color); }
    };
    struct Portal {
        int node = 0;
        std::vector<int> exits;
    };
    struct Stack {
        int node = 0;
        std::vector<DotColor> colors;
    };

    // Throws std::runtime_error for a map that does not fit a Position.
    explicit Graph(const LevelData& level);

    int NodeCount() const { return static_cast<int>(m_Indices.size()); }
    // From the level's node index to the place in its list (NodeCount() for no node), and back.
    int NodeOf(int nodeIndex) const;
    int IndexOf(int node) const { return m_Indices[node]; }

    // After this many moves every rotating line is back where it began.
    int Period() const { return m_Period; }
    // In line order.
    const std::vector<Link>& Links(int phase, int node) const { return m_Links[Slot(phase, node)]; }
    Bits Neighbours(int phase, int node, int color) const { return m_Neighbours[Slot(phase, node)][color]; }

    const std::vector<Portal>& Portals() const { return m_Portals; }
    const std::vector<Stack>& Stacks() const { return m_Stacks; }
    const Position& Start() const { return m_Start; }

private:
    int Slot(int phase, int node) const { return phase * NodeCount() + node; }
    void AddNode(const NodeData& record);
    void AddLines(const std::vector<LineData>& records);
    void Join(int phase, int from, int to, int color);

    std::vector<int> m_Indices;
    int m_Period = 1;
    std::vector<std::vector<Link>> m_Links;
    std::vector<std::array<Bits, kColorCount>> m_Neighbours;
    std::vector<Portal> m_Portals;
    std::vector<Stack> m_Stacks;
    Position m_Start;
};

}  // namespace strandix::authoring
