/*
 * Searches for a good puzzle by rearranging a drawing's dots and line colours: a candidate is
 * judged, taken or passed over, and varied into the next. Judging solves the map, refuses it
 * without a fair win, and otherwise sums penalties and a reward for detours. Worse candidates are
 * taken with a chance that shrinks over the run, while the best so far is kept apart. Verdicts are
 * remembered under the level's text. All random choices draw on one seeded generator, so changing
 * the order of draws changes what a seed paints.
 */
#include "levels/painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "levels/estimator.h"
#include "levels/level_file.h"
#include "levels/mechanics.h"
#include "levels/solver.h"
#include "levels/symmetry.h"

namespace strandix::authoring {
namespace {

// What an arrangement is marked on.
constexpr float kPerMoveOffBrief = -2;
// One idle mechanic costs as much as missing the brief by three moves.
constexpr float kPerIdleMechanic = -6;
constexpr float kPerDullStep = -1;
constexpr float kPerLopsidedGap = -2;
constexpr float kPerLopsidedColor = -0.6f;
constexpr float kAllDetours = 8;
constexpr int kShortWalk = 3;
constexpr int kShortEnding = 2;
constexpr int kLastDots = 3;

// A worse arrangement is sometimes taken, to get out of a rut; less and less often as the tries run out.
constexpr float kFirstTolerance = 2.5f;
constexpr float kLastTolerance = 0.4f;

// A map that needs more is too wide open to be reasoned through, and would slow every check.
constexpr std::size_t kMostPositions = 100'000;
constexpr int kMovesOverBrief = 2;

// A player needs rather longer than the shortest win does.
constexpr float kSecondsToLook = 50;
constexpr float kSecondsPerMove = 12;
constexpr float kHalfMinute = 30;

float GenerousMinutes(int moves) {
    // Eight moves give 50 + 96 = 146 s, or 4.87 half minutes, rounded up to 5 and returned as 2.5.
    // The result is in whole half minutes, as CheckTime demands, and above its minimum.
    return std::ceil((kSecondsToLook + kSecondsPerMove * moves) / kHalfMinute) / 2;
}

// Steps that any one dot takes beyond a short walk, and those spent rounding up the last three dots.
int DullSteps(const Graph& graph, const std::vector<Move>& moves) {
    std::map<int, int> stepsOfDotAt;
    Position position = graph.Start();
    int longWalks = 0;
    int ending = 0;
    for (const Move move : moves) {
        // The count travels with the dot: it is taken from the node left behind, which falls to 0,
        // and stored one higher at the target. From the fourth step on, each step counts as long.
        const int steps = stepsOfDotAt[move.to] = std::exchange(stepsOfDotAt[move.from], 0) + 1;
        longWalks += steps > kShortWalk;
        // Judged on the board before the move is played. The first two such moves are free, which
        // the return statement subtracts.
        ending += position.dotCount <= kLastDots;
        position = Play(graph, position, move)->position;
    }
    return longWalks + std::max(0, ending - kShortEnding);
}

// A player cannot see the order of the board's list, so a fair win does not depend on it.
bool IsFair(const Graph& graph, const std::vector<Move>& moves) {
    Position reversed = graph.Start();
    // Just the first dotCount entries hold dots, so the rest of the array is left alone.
    std::reverse(reversed.dots.begin(), reversed.dots.begin() + reversed.dotCount);
    const std::optional<Outcome> outcome = Replay(graph, reversed, moves);
    return outcome && outcome->position.IsCleared();
}

class Painter {
public:
    Painter(const LevelData& drawing, const Brief& brief)
        : m_Brief(brief), m_Symmetry(drawing), m_Random(brief.seed) {}

    // Nothing for an arrangement that is no puzzle.
    const std::optional<Painting>& Judge(const LevelData& level) {
        // A refused arrangement is remembered too, as an empty optional. The reference returned
        // stays valid while others are added, because std::map does not move its elements.
        const auto [entry, isNew] = m_Judged.try_emplace(LevelText(level));
        if (isNew) entry->second = Mark(level);
        return entry->second;
    }

    void Vary(LevelData& level) {
        const bool withTwins = Pick(3) > 0;
        const int kind = Pick(4);
        // A recolouring or stack swap that finds nothing to work on returns false, and the call
        // falls through to swapping dots. That swap may also change nothing, for instance when
        // both picks are the same node.
        if (kind == 0 && RecolorLine(level)) return;
        if (kind == 1 && SwapWithStack(level)) return;

        const int a = Pick(level.nodes.size());
        const int b = Pick(level.nodes.size());
        SwapDots(level.nodes[a], level.nodes[b]);
        // When b is a's own twin, a second swap between twins could undo the first.
        if (withTwins && m_Symmetry.Twin(a) != b) {
            SwapDots(level.nodes[m_Symmetry.Twin(a)], level.nodes[m_Symmetry.Twin(b)]);
        }
    }

    bool Tolerates(float loss, int attempt) {
        const float tolerance = Lerp(kFirstTolerance, kLastTolerance, float(attempt) / m_Brief.tries);
        // A better candidate has a negative loss, so the right side exceeds 1 and it is always
        // taken. A loss of 2 passes with a chance of about 0.45 at the first tolerance, but below
        // 0.01 at the last.
        return float(m_Random()) / float(m_Random.max()) <= std::exp(-loss / tolerance);
    }

private:
    std::optional<Painting> Mark(const LevelData& level) const {
        const Graph graph(level);
        if (HasMatch(graph, graph.Start())) return std::nullopt;
        // For a brief of 8 moves the search goes up to 10; a map that needs more is refused, not
        // merely marked down.
        const SearchLimits limits{kMostPositions, m_Brief.moves + kMovesOverBrief};
        const Solution solution = FindShortestWin(graph, limits);
        if (solution.verdict != Verdict::Win || !IsFair(graph, solution.moves)) return std::nullopt;

        const int moves = std::ssize(solution.moves);
        Painting painting{level, moves, moves - Estimator(graph).MovesNeeded(graph.Start())};
        painting.level.time = GenerousMinutes(moves);
        // Detours are divided by the larger of the two lengths, so a map shorter than the brief
        // earns less for them. With 6 detours in 8 moves and a brief of 10, they bring 8 * 6 / 10
        // = 4.8, while the missing moves cost 4.
        painting.score = kPerMoveOffBrief * std::abs(moves - m_Brief.moves) +
                         kAllDetours * painting.detours / std::max(moves, m_Brief.moves) +
                         kPerDullStep * DullSteps(graph, solution.moves) +
                         kPerLopsidedGap * m_Symmetry.LopsidedGaps(level) +
                         kPerLopsidedColor * m_Symmetry.LopsidedColors(level);
        for (const Mechanic& mechanic : kMechanics) {
            // Each mechanic present costs another search under the same limits, and one that gives
            // up is marked as idle.
            if (mechanic.IsIn(level) && !mechanic.Matters(level, moves, limits)) {
                painting.score += kPerIdleMechanic;
            }
        }
        return painting;
    }

    // Frozen and stacked nodes keep a dot, and portals stay as drawn.
    bool MayTrade(const NodeData& node, const NodeData& other) const {
        // Two dots or two gaps may always change places; the rest of the rules concern a dot
        // moving into a gap.
        if (node.colors.empty() == other.colors.empty()) return true;
        return !m_Brief.keepGaps && node.nodeType == NodeType::None && node.stackColors.empty();
    }

    void SwapDots(NodeData& a, NodeData& b) const {
        // Each call vets only its first node, so both orders are needed.
        if (MayTrade(a, b) && MayTrade(b, a)) std::swap(a.colors, b.colors);
    }

    // The pointers lead into `level` itself and hold only until one of its vectors is resized.
    static std::vector<DotColor*> StackEntries(LevelData& level) {
        std::vector<DotColor*> entries;
        for (NodeData& node : level.nodes) {
            for (DotColor& color : node.stackColors) entries.push_back(&color);
        }
        return entries;
    }

    // Of every dot of one colour, stacked or not.
    static std::vector<DotColor*> DotColors(LevelData& level) {
        std::vector<DotColor*> colors = StackEntries(level);
        for (NodeData& node : level.nodes) {
            // Two-colour dots are left out, because changing one half could make a pair that the
            // map check's HasSkin() refuses.
            if (node.colors.size() == 1) colors.push_back(&node.colors.front());
        }
        return colors;
    }

    bool SwapWithStack(LevelData& level) {
        const std::vector<DotColor*> entries = StackEntries(level);
        if (entries.empty()) return false;
        DotColor& entry = *PickFrom(entries);
        // The second pick comes from stacked dots as well, so it can be the very same entry, and
        // then nothing changes.
        std::swap(entry, *PickFrom(DotColors(level)));
        return true;
    }

    bool RecolorLine(LevelData& level) {
        std::vector<DotColor*> lines;
        for (LineData& line : level.lines) {
            if (line.color != DotColor::None) lines.push_back(&line.color);
        }
        // Taking the new colour from the dots present keeps a line from getting one that no dot on
        // the map has.
        const std::vector<DotColor*> palette = DotColors(level);
        if (lines.empty() || palette.empty()) return false;
        *PickFrom(lines) = *PickFrom(palette);
        return true;
    }

    // `count` must not be zero, as it is the divisor; callers rule out empty lists first, and
    // Paint() turns away a drawing without nodes.
    int Pick(std::size_t count) { return static_cast<int>(m_Random() % count); }
    DotColor* PickFrom(const std::vector<DotColor*>& colors) { return colors[Pick(colors.size())]; }

    Brief m_Brief;
    Symmetry m_Symmetry;
    std::mt19937 m_Random;
    std::map<std::string, std::optional<Painting>> m_Judged;
};

}  // namespace

std::optional<Painting> Paint(const LevelData& drawing, const Brief& brief,
                              const std::function<void(int, const Painting&)>& onProgress) {
    if (drawing.nodes.empty()) return std::nullopt;
    Painter painter(drawing, brief);
    std::optional<Painting> best;
    std::optional<Painting> current;
    LevelData candidate = drawing;

    for (int attempt = 0; attempt < brief.tries; ++attempt) {
        const std::optional<Painting>& painting = painter.Judge(candidate);
        // The first arrangement that can be won is taken whatever its score. After that, the loss
        // is how far the new score falls below the current one.
        if (painting && (!current || painter.Tolerates(current->score - painting->score, attempt))) {
            current = painting;
            // `current` may get worse again later, so the best is copied out here, and progress is
            // reported only when it improves.
            if (!best || current->score > best->score) {
                best = current;
                onProgress(attempt, *best);
            }
        }
        // Until something can be won, the search wanders freely.
        if (current) candidate = current->level;
        painter.Vary(candidate);
    }
    return best;
}

}  // namespace strandix::authoring
