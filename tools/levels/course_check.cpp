/*
 * Judges a whole course of maps from their reports and words each broken rule as a sentence.
 * CourseFaults passes one shared list through the checks for difficulty waves, mechanics, colours
 * and repeated graphs, and each check appends to it; an empty list means that no rule is broken.
 * The checks find maps by position, so the reports must be in map order, starting with map 1.
 */
#include "levels/course_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include <fmt/format.h>

#include "levels/layout.h"

namespace strandix::authoring {
namespace {

using Reports = std::span<const MapReport>;
using Faults = std::vector<std::string>;

constexpr int kBlockSize = 10;
// One entry per block of ten maps, so the six entries cover maps 1 to 60, and a course needs at
// least that many reports.
constexpr std::array kLeastMedianMoves{3, 6, 8, 10, 12, 12};
constexpr int kLeastMapsAfterLesson = 6;
constexpr int kFirstCombiningMap = 25;
constexpr int kLeastMapsThatFillUp = 2;
constexpr int kMostMapsOfAGraph = 2;

float MedianMoves(Reports block) {
    std::vector<std::size_t> moves;
    for (const MapReport& report : block) moves.push_back(report.moves.size());
    std::ranges::sort(moves);
    // For an even count the two middle values are averaged: ten maps use indices 4 and 5, so 5 and
    // 6 moves give 5.5. For an odd count both indices are the same. The block must not be empty,
    // or size() - 1 would wrap around.
    return (moves[(moves.size() - 1) / 2] + moves[moves.size() / 2]) / 2.0f;
}

bool FollowsLesson(int map) {
    // True for the map right after a lesson: a lesson on map 12 makes map 13 the breather.
    return std::ranges::count(kMechanics, map - 1, &Mechanic::lesson) > 0;
}

void CheckWave(Reports block, int leastMedian, Faults& faults) {
    const float median = MedianMoves(block);
    // The last map of the block. Others may equal its length but not exceed it.
    const MapReport& showpiece = block.back();
    if (median < leastMedian) {
        faults.push_back(fmt::format("maps {} to {}: the median is {} moves, less than {}", block.front().map,
                                     showpiece.map, median, leastMedian));
    }
    for (const MapReport& report : block) {
        if (report.moves.size() > showpiece.moves.size()) {
            faults.push_back(
                fmt::format("map {}: longer than the showpiece, map {}", report.map, showpiece.map));
        }
        if (FollowsLesson(report.map) && report.moves.size() > median) {
            faults.push_back(fmt::format("map {}: too long for the breather after a lesson", report.map));
        }
    }
}

void CheckMechanics(Reports reports, Faults& faults) {
    for (const Mechanic& mechanic : kMechanics) {
        const auto uses = std::ranges::count_if(
            reports.subspan(mechanic.lesson),
            [&](const MapReport& report) { return std::ranges::count(report.mechanics, &mechanic) > 0; });
        if (uses < kLeastMapsAfterLesson) {
            faults.push_back(fmt::format("'{}' matters in {} maps after its lesson, fewer than {}",
                                         mechanic.name, uses, kLeastMapsAfterLesson));
        }
    }

    const Reports later = reports.subspan(kFirstCombiningMap - 1);
    const auto combines = [](const MapReport& report) { return report.mechanics.size() > 1; };
    // Demands a strict majority: of 36 maps, 18 are too few and 19 are enough.
    if (2 * std::ranges::count_if(later, combines) <= std::ssize(later)) {
        faults.push_back(fmt::format("from map {} on, most maps must combine mechanics", kFirstCombiningMap));
    }
    if (std::ranges::count_if(reports, &MapReport::canRunOutOfMoves) < kLeastMapsThatFillUp) {
        faults.push_back("too few stack maps can fill up");
    }
    if (std::ranges::none_of(reports, [](const MapReport& report) { return report.win.splits > 0; })) {
        faults.push_back("no solution shows a split");
    }
    if (std::ranges::none_of(reports,
                             [](const MapReport& report) { return report.win.mergeThenSplits > 0; })) {
        faults.push_back("no solution shows a merge-then-split");
    }
}

void CheckColors(Reports reports, Faults& faults) {
    using enum DotColor;
    const std::vector<DotColor> wanted[] = {{Red},  {Green},  {Blue}, {Yellow},       {Purple},
                                            {Pink}, {Orange}, {Cyan}, {Blue, Purple}, {Yellow, Pink}};
    for (const std::vector<DotColor>& colors : wanted) {
        const auto isSuch = [&](const NodeData& node) {
            // The order of colours does not matter, but the set must match exactly: a blue and
            // purple dot does not count as a blue one.
            return std::ranges::is_permutation(node.colors, colors);
        };
        const auto hasOne = [&](const MapReport& map) {
            return std::ranges::any_of(map.level.nodes, isSuch);
        };
        if (std::ranges::any_of(reports, hasOne)) continue;

        std::vector<std::string_view> names;
        for (const DotColor color : colors) names.push_back(NameOf(color));
        faults.push_back(fmt::format("no map has a {} dot", fmt::join(names, " and ")));
    }
}

void CheckGraphs(Reports reports, Faults& faults) {
    std::map<std::size_t, std::vector<int>> mapsByGraph;
    for (const MapReport& report : reports) mapsByGraph[GraphSignature(report.level)].push_back(report.map);
    for (const auto& [signature, maps] : mapsByGraph) {
        // Two maps may share a graph; the third makes it a fault, reported once with all the maps
        // of that group.
        if (maps.size() > kMostMapsOfAGraph) {
            faults.push_back(fmt::format("maps {}: the same graph", fmt::join(maps, ", ")));
        }
    }
}

}  // namespace

std::vector<std::string> CourseFaults(const std::vector<MapReport>& reports) {
    Faults faults;
    for (std::size_t block = 0; block < kLeastMedianMoves.size(); ++block) {
        // subspan does not check its range, which is why the course must fill every block.
        CheckWave(Reports(reports).subspan(block * kBlockSize, kBlockSize), kLeastMedianMoves[block], faults);
    }
    CheckMechanics(reports, faults);
    CheckColors(reports, faults);
    CheckGraphs(reports, faults);
    return faults;
}

}  // namespace strandix::authoring
