/*
 * Shows that the map and course checkers report each broken rule. Both tables start from input
 * that has no faults, which is asserted first, then change one thing per row and look for a
 * fragment of the expected fault. Map rows spoil a fresh small map, course rows a copy of the
 * packaged maps' reports. The last test checks that a graph's signature does not depend on how its
 * nodes are numbered.
 */
#include <vector>

#include <gmock/gmock.h>

#include "levels/course_check.h"
#include "levels/layout.h"
#include "levels/map_check.h"
#include "sketch.h"

namespace strandix::authoring {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using enum DotColor;

// A square with a tail, and three red dots one move from a match.
LevelData SoundMap() {
    // The chain loses 3-4, 3-0 closes the square and 2-4 hangs the tail below it. Reds sit on 0, 1
    // and 4, so moving 4 to 2 lines up 0-1-2.
    LevelData level = Sketch{"R", "R", "", "", "R"}.Cut(3, 4).Join(3, 0).Join(2, 4);
    const Vector2 places[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}, {1, -3}};
    for (NodeData& node : level.nodes) node.position = {places[node.nodeIndex], 0};
    return level;
}

TEST(MapCheck, NamesEachBrokenRule) {
    const struct {
        int map;
        const char* fault;
        // The lambdas capture nothing, so they fit a plain function pointer, and a row can change
        // only the level passed to it.
        void (*spoil)(LevelData&);
    } cases[] = {
        {2, "node 4 is outside", [](LevelData& level) { level.boardScale = 2; }},
        {2, "nodes 2 and 4 are less than", [](LevelData& level) { level.nodes[4].position.y = -2.3f; }},
        {2, "line 0-2 crosses line 1-3",
         [](LevelData& level) {
             // The square's two diagonals, which meet in its middle.
             level.lines.insert(level.lines.end(), {{0, 2}, {1, 3}});
         }},
        {2, "line 0-1 is listed twice",
         [](LevelData& level) {
             // The same line as 0-1 from the other end; direction must not hide a duplicate.
             level.lines.push_back({1, 0});
         }},
        {40, "line 1-4 passes within",
         [](LevelData& level) {
             // A line that turns about node 1 between 3 and 4. Towards 4 it runs from (1, 1) to
             // (1, -3), straight through node 2 at (1, -1).
             level.lines.push_back({1, 1, None, {3, 4}});
         }},
        {20, "stack 0 covers node 0", [](LevelData& level) { level.nodes[0].stackColors = {None}; }},
        {20, "stack 0 covers line 0-1",
         [](LevelData& level) {
             level.nodes[0].stackColors = {None};
             level.nodes[0].stackPosition = {0.65f, 0.2f};
         }},
        {2, "calls itself level 3", [](LevelData& level) { level.level = 3; }},
        {2, "a match at the start", [](LevelData& level) { level.nodes[2].colors = {Red}; }},
        {2, "no win", [](LevelData& level) { level.nodes[4].colors = {Green}; }},
        {2, "less than 51 s", [](LevelData& level) { level.time = 0.5f; }},
        {2, "half minutes", [](LevelData& level) { level.time = 1.25f; }},
        {30, "node 0 pairs colours",
         [](LevelData& level) {
             level.nodes[0].colors = {Red, Blue};
         }},
        {9, "frozen but has no dot", [](LevelData& level) { level.nodes[3].nodeType = NodeType::Freeze; }},
        {3, "'coloured' is not taught", [](LevelData& level) { level.lines[0].color = Red; }},
        {4, "must turn on 'coloured'", [](LevelData& level) { level.lines[0].color = Red; }},
        {1, "the tutorial needs", [](LevelData&) {}},
    };
    // The number is set before spoil runs, because one row overwrites it to make the level
    // disagree with its map. Some rows use another map number since what is allowed depends on it;
    // further faults beside the expected one do no harm.
    for (const auto& [map, fault, spoil] : cases) {
        LevelData level = SoundMap();
        level.level = 2;
        ASSERT_THAT(CheckMap(2, level).faults, IsEmpty());
        level.level = map;
        spoil(level);
        EXPECT_THAT(CheckMap(map, level).faults, Contains(HasSubstr(fault)));
    }
    EXPECT_THAT(CheckMaps("no/such/folder").back().faults, Contains(HasSubstr("cannot be opened")));
}

TEST(CourseCheck, NamesEachBrokenRule) {
    const std::vector<MapReport> packaged = CheckMaps(kPackagedMaps);
    ASSERT_THAT(CourseFaults(packaged), IsEmpty());

    // The range includes both ends. Shortening 41 to 46 changes six of ten maps, which is enough
    // to fix both middle values, and so the median, at 11 whatever the other four are. Resizing
    // moves changes the length that the rule looks at; the moves themselves are not meant to be
    // playable.
    const struct {
        int firstMap;
        int lastMap;
        const char* fault;
        void (*spoil)(MapReport&);
    } cases[] = {
        {41, 46, "maps 41 to 50: the median", [](MapReport& map) { map.moves.resize(11); }},
        {27, 27, "map 27: longer than the showpiece", [](MapReport& map) { map.moves.resize(30); }},
        {36, 36, "map 36: too long for the breather", [](MapReport& map) { map.moves.resize(15); }},
        {52, 55, "'portal' matters in 5 maps", [](MapReport& map) { map.mechanics.clear(); }},
        {25, 42, "must combine", [](MapReport& map) { map.mechanics.resize(1); }},
        {1, 60, "can fill up", [](MapReport& map) { map.canRunOutOfMoves = false; }},
        {1, 60, "shows a split", [](MapReport& map) { map.win.splits = 0; }},
        {1, 60, "shows a merge-then-split", [](MapReport& map) { map.win.mergeThenSplits = 0; }},
        {21, 60, "no map has a Yellow and Pink dot", [](MapReport& map) { map.level = SoundMap(); }},
        {5, 7, "maps 5, 6, 7: the same graph", [](MapReport& map) { map.level = SoundMap(); }},
    };
    for (const auto& [firstMap, lastMap, fault, spoil] : cases) {
        std::vector<MapReport> reports = packaged;
        // Map numbers start at 1 and reports at 0.
        for (int map = firstMap; map <= lastMap; ++map) spoil(reports[map - 1]);
        EXPECT_THAT(CourseFaults(reports), Contains(HasSubstr(fault)));
    }
}

// Joining 0-2 or 4-2 puts a triangle at one end of the chain or the other, the same graph read
// backwards. Joining 0-3 makes a ring of four instead, with as many lines, so counting lines would
// not tell them apart.
TEST(CourseCheck, SeesThroughARenumberedGraph) {
    const Sketch chain{"", "", "", "", ""};
    EXPECT_EQ(GraphSignature(Sketch(chain).Join(0, 2)), GraphSignature(Sketch(chain).Join(4, 2)));
    EXPECT_NE(GraphSignature(Sketch(chain).Join(0, 2)), GraphSignature(Sketch(chain).Join(0, 3)));
}

}  // namespace
}  // namespace strandix::authoring
