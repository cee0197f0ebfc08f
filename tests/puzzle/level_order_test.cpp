/*
 * Checks the table that says which map each level plays, as it is built, stored in the preferences
 * and read back. Loading takes the stored text if it gives a usable row for every level from 1 to
 * 560; otherwise the table is made anew and stored over the old text. The tests therefore write a
 * text under the key, load, and compare the maps, the stored text and the warnings. Each test
 * makes its stage before it touches the preferences or loads.
 */
#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/system/preferences.h"
#include "puzzle/levels/level_indexer_context.h"
#include "support/stage.h"

namespace strandix {
namespace {

constexpr const char* kKey = "_level_dict_1";

LevelIndexerContext Load() {
    LevelIndexerContext order;
    order.Init();
    return order;
}

std::vector<int> Maps(const LevelIndexerContext& order, int first, int count) {
    std::vector<int> maps;
    for (int level = first; level < first + count; ++level) {
        // Levels without a row are skipped, so the length of the result tells how many rows were
        // found.
        if (const LevelIndexer* row = order.FindLevelIndexer(level)) maps.push_back(row->levelMapId);
    }
    return maps;
}

TEST(LevelOrder, SixtyMapsInOrderAreFollowedByTenShuffledBlocksWithoutTheLessons) {
    Stage stage;
    const LevelIndexerContext order = Load();
    for (int level = 1; level <= 60; ++level) EXPECT_EQ(order.FindLevelIndexer(level)->levelMapId, level);

    std::set<std::vector<int>> blocks;
    std::set<int> used;
    // The blocks start at 61, 111 and so on up to 511, and the last one ends at level 560.
    for (int first = 61; first <= 511; first += 50) {
        const std::vector<int> block = Maps(order, first, 50);
        // A set drops duplicates, so a size of 50 means that no map comes twice within a block.
        EXPECT_EQ(std::set(block.begin(), block.end()).size(), 50u);
        blocks.insert(block);
        used.insert(block.begin(), block.end());
    }
    // Two blocks in the same order would fall together in the set and leave fewer than ten.
    EXPECT_EQ(blocks.size(), 10u);
    // The seven maps listed below are left out of the sixty, which leaves 53.
    EXPECT_EQ(used.size(), 53u);
    for (const int map : {1, 4, 8, 14, 21, 35, 51}) EXPECT_FALSE(used.contains(map));

    EXPECT_FALSE(order.FindLevelIndexer(561));
    EXPECT_FALSE(order.FindLevelIndexer(0));
    // Both lookups above return null, but only the one for level 0 is logged.
    EXPECT_EQ(stage.log.Count("Level not found"), 1);
    EXPECT_TRUE(stage.log.Contains("Level not found 0"));
}

TEST(LevelOrder, AStoredTableThatServesIsUsedAsItIs) {
    Stage stage;
    // With nothing stored yet, this load builds the table and stores it, which the next lines rely
    // on.
    const std::vector<int> maps = Maps(Load(), 1, 560);
    EXPECT_THAT(Preferences::GetString(kKey),
                testing::StartsWith(R"({"indexers":[{"levelIndex":1,"levelMapId":1},{"levelIndex":2,)"));
    EXPECT_EQ(Maps(Load(), 1, 560), maps);

    // Backwards, with a row to spare, members the other way round, and the first row for a level counting.
    std::string text = R"({"indexers":[{"levelMapId":9,"levelIndex":2},{"levelIndex":700,"levelMapId":3})";
    // Level 2 already has a row with map 9, so the later row with map 7 must not replace it. Level
    // 700 lies beyond the needed range and is still kept.
    for (int level = 560; level >= 1; --level)
        text += fmt::format(R"(,{{"levelIndex":{},"levelMapId":7}})", level);
    text += "]}";
    Preferences::SetString(kKey, text);
    const LevelIndexerContext order = Load();
    EXPECT_THAT(Maps(order, 1, 3), testing::ElementsAre(7, 9, 7));
    EXPECT_EQ(order.FindLevelIndexer(700)->levelMapId, 3);
    EXPECT_EQ(Preferences::GetString(kKey), text);
    EXPECT_THAT(stage.log.Take(LogLevel::Warning), testing::IsEmpty());
}

// Levels first to last, which play the maps in turn.
std::vector<LevelIndexer> Rows(int first, int last) {
    std::vector<LevelIndexer> rows;
    // The maps repeat after sixty levels: level 60 plays map 60 and level 61 plays map 1 again.
    for (int level = first; level <= last; ++level) rows.push_back({level, (level - 1) % 60 + 1});
    return rows;
}

std::string Stored(const std::vector<LevelIndexer>& rows) {
    Json indexers = Json::array();
    for (const LevelIndexer& row : rows)
        indexers.push_back({{"levelIndex", row.levelIndex}, {"levelMapId", row.levelMapId}});
    return Json{{"indexers", indexers}}.dump();
}

TEST(LevelOrder, AStoredTableThatWouldLeaveTheBoardEmptyIsDrawnUpAgain) {
    Stage stage;
    std::vector<LevelIndexer> strayMap = Rows(1, 560);
    // Index 299 is the row for level 300.
    strayMap[299].levelMapId = 61;
    const std::pair<std::vector<LevelIndexer>, const char*> cases[] = {
        {{}, "no row for level 1"},
        {Rows(1, 120), "no row for level 121"},
        {Rows(2, 560), "no row for level 1"},
        {strayMap, "map 61 has no level file"},
    };
    for (const auto& [rows, reason] : cases) {
        SCOPED_TRACE(reason);
        const std::string text = Stored(rows);
        Preferences::SetString(kKey, text);
        // Asking for 600 levels and getting 560 shows that the new table is complete and has no
        // rows beyond its end.
        EXPECT_EQ(Maps(Load(), 1, 600).size(), 560u);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two tables of hundreds of
        // rows.
        EXPECT_TRUE(Preferences::GetString(kKey) != text) << "the table was not stored again";
        // Exactly one warning is expected for each case, and it must name the first thing that is
        // wrong.
        EXPECT_THAT(stage.log.Take(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr(reason)));
    }

    // Once map 61 has a level file, the same table that was refused above is accepted.
    stage.assets.Write("Levels/Level_61.json", "{}");
    Preferences::SetString(kKey, Stored(strayMap));
    EXPECT_EQ(Load().FindLevelIndexer(300)->levelMapId, 61);
}

// Reading once took time in the square of the length: seconds for this many rows, minutes for a million. It
// is held to the time that the JSON alone takes to parse, so that it holds on a slow or busy machine too.
TEST(LevelOrder, ALongTableIsReadInAMoment) {
    using Clock = std::chrono::steady_clock;
    Stage stage;
    const std::string text = Stored(Rows(1, 100'000));
    const auto parseStart = Clock::now();
    EXPECT_EQ(nlohmann::json::parse(text)["indexers"].size(), 100'000u);
    const auto parseTime = Clock::now() - parseStart;

    Preferences::SetString(kKey, text);
    const auto start = Clock::now();
    const LevelIndexerContext order = Load();
    // The limit grows with the measured parse time, and the fixed 100 ms absorbs small delays when
    // parsing is very quick.
    EXPECT_LT(Clock::now() - start, 10 * parseTime + std::chrono::milliseconds(100));
    // 49'998 % 60 is 18, which gives map 19; for level 560, 559 % 60 is 19, which gives map 20.
    EXPECT_EQ(order.FindLevelIndexer(49'999)->levelMapId, 19);
    EXPECT_EQ(order.FindLevelIndexer(560)->levelMapId, 20);
    EXPECT_THAT(stage.log.Take(LogLevel::Warning), testing::IsEmpty());
}

TEST(LevelOrder, AStoredValueThatIsNoTableIsRebuilt) {
    Stage stage;
    // The values go from valid JSON of the wrong shape, through text that is cut off, to numbers
    // that do not fit. 4294967297 is 2^32 + 1 and would turn into level 1 if it were cut to 32
    // bits.
    for (const char* text :
         {"null", "{}", "[]", R"({"indexers":[{"levelIndex":1,)", R"({"indexers":7})", R"({"indexers":[3]})",
          R"({"indexers":[{"levelIndex":"one"}]})", R"({"indexers":[{"levelIndex":1e99}]})",
          R"({"indexers":[{"levelIndex":4294967297}]})"}) {
        Preferences::SetString(kKey, text);
        EXPECT_EQ(Maps(Load(), 1, 600).size(), 560u) << text;
        EXPECT_NE(Preferences::GetString(kKey), text);
    }
}

}  // namespace
}  // namespace strandix
