#include <set>

#include <gmock/gmock.h>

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
    for (int first = 61; first <= 511; first += 50) {
        const std::vector<int> block = Maps(order, first, 50);
        EXPECT_EQ(std::set(block.begin(), block.end()).size(), 50u);
        blocks.insert(block);
        used.insert(block.begin(), block.end());
    }
    EXPECT_EQ(blocks.size(), 10u);
    EXPECT_EQ(used.size(), 53u);
    for (const int map : {1, 4, 8, 14, 21, 35, 51}) EXPECT_FALSE(used.contains(map));

    EXPECT_FALSE(order.FindLevelIndexer(561));
    EXPECT_FALSE(order.FindLevelIndexer(0));
    EXPECT_EQ(stage.log.Count("Level not found"), 1);
    EXPECT_TRUE(stage.log.Contains("Level not found 0"));
}

TEST(LevelOrder, AStoredTableIsUsedAsItIs) {
    Stage stage;
    const std::vector<int> maps = Maps(Load(), 1, 560);
    EXPECT_THAT(Preferences::GetString(kKey),
                testing::StartsWith(R"({"indexers":[{"levelIndex":1,"levelMapId":1},{"levelIndex":2,)"));
    EXPECT_EQ(Maps(Load(), 1, 560), maps);

    Preferences::SetString(kKey, R"({"indexers":[{"levelMapId":9,"levelIndex":2},{"levelIndex":3}]})");
    EXPECT_THAT(Maps(Load(), 1, 560), testing::ElementsAre(9, 0));
}

TEST(LevelOrder, AStoredValueThatIsNoTableIsRebuilt) {
    Stage stage;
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
