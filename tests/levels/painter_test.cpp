/*
 * Checks that the painter rearranges a map's dots to a brief, that symmetry is measured, and that
 * a level survives being written and read.
 */
#include "levels/painter.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "levels/map_check.h"
#include "levels/symmetry.h"
#include "puzzle/levels/level_reader.h"
#include "sketch.h"

namespace strandix::authoring {
namespace {

// Stands in for the progress callback, which these tests have no use for.
void Quietly(int, const Painting&) {}

TEST(Painter, MeetsItsBriefWithTheSameDotsAndRepeatsItselfForASeed) {
    const LevelData drawing = PackagedMap(11);
    const Brief brief{.moves = 3, .seed = 5, .tries = 300};
    const LevelData painted = Paint(drawing, brief, Quietly).value().level;

    const MapReport report = CheckMap(11, painted);
    EXPECT_THAT(report.faults, testing::IsEmpty());
    // The length may miss the brief by one move.
    EXPECT_NEAR(report.moves.size(), brief.moves, 1);
    EXPECT_TRUE(
        std::ranges::is_permutation(drawing.nodes, painted.nodes, {}, &NodeData::colors, &NodeData::colors));
    EXPECT_EQ(Paint(drawing, brief, Quietly)->level, painted);
    // Two reds and a green can never make three of a colour, so there is nothing to return.
    EXPECT_FALSE(Paint(Sketch{"R", "R", "G", ""}, brief, Quietly));
}

TEST(Painter, TellsAComposedArrangementFromALopsidedOne) {
    LevelData level = PackagedMap(21);
    const Symmetry symmetry(level);
    EXPECT_EQ(symmetry.LopsidedGaps(level) + symmetry.LopsidedColors(level), 0);

    // One missing dot upsets the balance of gaps and of colours, by one each.
    level.nodes[0].colors.clear();
    EXPECT_EQ(symmetry.LopsidedGaps(level), 1);
    EXPECT_EQ(symmetry.LopsidedColors(level), 1);
}

TEST(LevelFile, ReadsBackWhatItWrites) {
    const LevelData everyMechanic = PackagedMap(60);
    EXPECT_EQ(ReadLevel(LevelText(everyMechanic)), everyMechanic);
}

}  // namespace
}  // namespace strandix::authoring
