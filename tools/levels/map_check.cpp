/*
 * Holds a level to the course's rules and turns whatever it breaks into sentences in a MapReport.
 * The drawing and the pieces are checked first, as they need no solver. The solver then looks for
 * a shortest win, and without one the report ends there, because the checks of time, mechanics and
 * lesson size read the winning moves. A run over the folder goes on past a map that throws
 * std::runtime_error, and the table is made from the finished reports.
 */
#include "levels/map_check.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "levels/layout.h"
#include "levels/level_file.h"
#include "levels/solver.h"
#include "puzzle/levels/strandix_constants.h"

namespace strandix::authoring {
namespace {

constexpr int kMostMoves = 30;
constexpr int kMostLessonMoves = 5;
constexpr int kMostLessonNodes = 9;
constexpr int kSecondsToLook = 45;
constexpr int kSecondsPerMove = 6;
constexpr int kTimeStepSeconds = 30;
constexpr int kSecondsPerMinute = 60;
constexpr Move kTutorialMove{4, 7};

// Collects faults instead of throwing, so one run can list several broken rules of the same map.
void Require(MapReport& report, bool holds, std::string fault) {
    if (!holds) report.faults.push_back(std::move(fault));
}

bool HasSkin(const std::vector<DotColor>& colors) {
    using enum DotColor;
    // A set ignores order, so Purple with Blue passes like Blue with Purple, while Blue with Blue
    // shrinks to one entry and fails.
    const std::set<DotColor> pair(colors.begin(), colors.end());
    return colors.size() < 2 || pair == std::set{Blue, Purple} || pair == std::set{Yellow, Pink};
}

void CheckPieces(MapReport& report) {
    for (const NodeData& node : report.level.nodes) {
        const auto require = [&](bool holds, std::string_view fault) {
            Require(report, holds, fmt::format("node {} {}", node.nodeIndex, fault));
        };
        require(HasSkin(node.colors), "pairs colours other than Blue with Purple or Yellow with Pink");
        require(node.nodeType != NodeType::Freeze || !node.colors.empty(), "is frozen but has no dot");
        require(std::ranges::count(node.colors, DotColor::Gray) == 0 &&
                    std::ranges::count(node.stackColors, DotColor::Gray) == 0,
                "uses Gray, the colour of a lost board");
    }
}

void CheckTime(MapReport& report) {
    const float seconds = report.level.time * kSecondsPerMinute;
    // Ten moves need 45 + 6 * 10 = 105 s. As the time must also be in half minutes, the shortest
    // that passes is 120 s, written as 2.0.
    const auto least = kSecondsToLook + kSecondsPerMove * std::ssize(report.moves);
    Require(report, seconds >= least, fmt::format("the time is less than {} s", least));
    // The exact comparison holds for floats here, because multiples of 0.5 minutes and their value
    // in seconds are represented without rounding.
    Require(report, std::fmod(seconds, kTimeStepSeconds) == 0, "the time is not in whole half minutes");
}

void CheckLessonSize(MapReport& report) {
    Require(report, report.moves.size() <= kMostLessonMoves && report.level.nodes.size() <= kMostLessonNodes,
            fmt::format("a lesson has at most {} moves and {} nodes", kMostLessonMoves, kMostLessonNodes));
}

void CheckMechanics(MapReport& report) {
    for (const Mechanic& mechanic : kMechanics) {
        const bool present = mechanic.IsIn(report.level);
        // Matters() runs a search of its own, which is skipped for an absent mechanic.
        const bool matters = present && mechanic.Matters(report.level, std::ssize(report.moves));
        // The chosen list gets a pointer into kMechanics, a global, so it stays valid however long
        // the report is kept.
        if (present) (matters ? report.mechanics : report.idleMechanics).push_back(&mechanic);

        Require(report, !present || report.map >= mechanic.lesson,
                fmt::format("'{}' is not taught until map {}", mechanic.name, mechanic.lesson));
        // On its lesson map a mechanic must change the solution. Leaving it out fails too, since
        // `matters` is then false.
        if (report.map == mechanic.lesson) {
            Require(report, matters, fmt::format("the solution must turn on '{}'", mechanic.name));
            CheckLessonSize(report);
        }
    }
}

// The tutorial lifts the dots on nodes 4, 6 and 8 above its shade, and its hand shows the move.
void CheckTutorial(MapReport& report, const Graph& graph) {
    std::set<int> nodesWithDots;
    for (const Piece dot : graph.Start().Dots()) nodesWithDots.insert(graph.IndexOf(dot.node));
    // Replay() may return nothing, hence the test of `shown` before its position is read. A
    // cleared board after this single move means that it collects every dot.
    const std::optional<Outcome> shown = Replay(graph, graph.Start(), std::array{kTutorialMove});
    Require(report, nodesWithDots == std::set{4, 6, 8} && shown && shown->position.IsCleared(),
            "the tutorial needs dots on nodes 4, 6 and 8 that the move from 4 to 7 collects");
    CheckLessonSize(report);
}

std::string MechanicNames(const MapReport& report) {
    std::vector<std::string> names;
    for (const Mechanic* mechanic : report.mechanics) names.emplace_back(mechanic->name);
    // Brackets in the table mark a mechanic that is present without changing the solution.
    for (const Mechanic* idle : report.idleMechanics) names.push_back(fmt::format("({})", idle->name));
    return names.empty() ? "-" : fmt::format("{}", fmt::join(names, " "));
}

}  // namespace

MapReport CheckMap(int map, const LevelData& level) {
    MapReport report{.map = map, .level = level, .faults = LayoutFaults(level)};
    Require(report, level.level == map, fmt::format("the file calls itself level {}", level.level));
    CheckPieces(report);

    // Throws for a map over the solver's limits. CheckMaps then makes a fresh report that holds
    // that reason alone.
    const Graph graph(level);
    Require(report, !HasMatch(graph, graph.Start()), "there is a match at the start");
    // The search stops at kMostMoves, so NoWin means no win within 30 moves, not that the map can
    // never be won.
    const Solution solution = FindShortestWin(graph, {.moves = kMostMoves});
    Require(report, solution.verdict != Verdict::GaveUp, "the solver gave up");
    Require(report, solution.verdict != Verdict::NoWin,
            fmt::format("there is no win in {} moves", kMostMoves));
    if (solution.verdict != Verdict::Win) return report;

    report.moves = solution.moves;
    // If the solver's own moves did not replay, value() would throw std::bad_optional_access. That
    // is no std::runtime_error, so it would pass CheckMaps and end the whole run.
    report.win = Replay(graph, graph.Start(), solution.moves).value();
    // The extra search is made only for maps with stacks.
    report.canRunOutOfMoves = !graph.Stacks().empty() && CanRunOutOfMoves(graph);
    CheckTime(report);
    CheckMechanics(report);
    if (map == 1) CheckTutorial(report, graph);
    return report;
}

std::vector<MapReport> CheckMaps(const std::filesystem::path& folder) {
    std::vector<MapReport> reports;
    for (int map = 1; map <= StrandixConstants::MaxLevelMap; ++map) {
        try {
            reports.push_back(CheckMap(map, LoadLevelFile(folder / fmt::format("Level_{}.json", map))));
        } catch (const std::runtime_error& error) {
            reports.push_back({.map = map, .faults = {error.what()}});
        }
    }
    return reports;
}

std::string ReportTable(const std::vector<MapReport>& reports) {
    // Heading and rows share one format, which keeps the columns aligned. It is constexpr so that
    // fmt can check it at compile time.
    static constexpr std::string_view kRow = "{:>3}  {:>5}  {:>4}  {:<48}  {:>5}  {:>4}{}\n";
    std::string table = fmt::format(kRow, "map", "nodes", "dots", "mechanics", "moves", "time", "");
    for (const MapReport& report : reports) {
        // A node's own dot counts once even with two colours: with three more in its stack, the
        // node adds 4.
        std::size_t dots = 0;
        for (const NodeData& node : report.level.nodes)
            dots += !node.colors.empty() + node.stackColors.size();
        // Rounding to whole seconds comes before the split, so 2.5 minutes becomes 150 s and
        // prints as 2:30.
        const long seconds = std::lround(report.level.time * kSecondsPerMinute);
        table += fmt::format(
            kRow, report.map, report.level.nodes.size(), dots, MechanicNames(report), report.moves.size(),
            fmt::format("{}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute),
            report.canRunOutOfMoves ? "  can fill up" : "");
    }
    return table;
}

}  // namespace strandix::authoring
