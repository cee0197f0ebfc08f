/*
 * Exercises the list helpers on plain vectors and the transform helpers on a small tree of scene
 * objects. Random helpers are judged by their counts over many rounds, printing by the recorded
 * log lines, and the tree by a string of its object names. Destroyed objects are checked after a
 * stage step.
 */
#include <gmock/gmock.h>

#include "common/flow/game_state.h"
#include "common/helpers/collection_extension.h"
#include "common/helpers/transform_extension.h"
#include "support/stage.h"

namespace strandix {
namespace {

using namespace CollectionExtension;
using namespace TransformExtension;
using testing::ElementsAre;

TEST(Collections, ShufflesAndPicksAreEven) {
    const Stage stage;
    std::map<std::vector<int>, int> orders;
    std::map<int, int> picks;
    for (int i = 0; i < 6000; ++i) {
        // A fresh list in each round makes every shuffle start from the same order, so a biased
        // shuffle cannot hide behind the result of the previous one.
        std::vector list{1, 2, 3};
        ++picks[RandomPick(list)];
        Shuffle(list);
        ++orders[list];
    }
    EXPECT_EQ(orders.size(), 6U);
    // Six orders share 6000 rounds, 1000 each with a standard deviation of about 29, so 110 is
    // nearly four deviations. The picks expect 2000 with about 37, and 150 is about four.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 110);
    EXPECT_EQ(picks.size(), 3U);
    for (const auto& [item, count] : picks) EXPECT_NEAR(count, 2000, 150);
}

TEST(Collections, WhatIsNotThereReadsAsTheDefault) {
    std::vector list{7, 8};
    EXPECT_EQ(TryGet(list, -1), 0);
    EXPECT_EQ(TryGet(list, 1), 8);
    EXPECT_EQ(TryGet(list, 2), 0);
    // The third call meets a list that the first two have emptied and gives 0. The two random
    // helpers below need that empty list.
    for (const int expected : {7, 8, 0}) EXPECT_EQ(FirstThenRemove(list), expected);
    EXPECT_EQ(RandomPick(list), 0);
    EXPECT_EQ(FirstAfterShuffle(list), 0);
}

TEST(Collections, TheEarliestOfEqualsWins) {
    std::vector<std::string> words{"sun", "comet", "sky", "orbit"};
    const auto length = [](const std::string& word) { return word.size(); };
    // "comet" and "orbit" both have five letters, "sun" and "sky" three, and the earlier one wins.
    // With std::greater, MinBy turns round and finds the longest.
    EXPECT_EQ(MaxBy(words, length), "comet");
    EXPECT_EQ(MinBy(words, length), "sun");
    EXPECT_EQ(MinBy(words, length, std::greater()), "comet");
    EXPECT_THROW(MaxBy(std::vector<std::string>(), length), std::logic_error);
    EXPECT_THROW(MinBy(words, std::function<int(std::string)>()), std::invalid_argument);

    // Only "sky" lies between "sk" and "st", since "sun" sorts after "st". The words it passes
    // keep their order, and a search without a match changes nothing.
    MoveToFirst(words, [](const std::string& word) { return word > "sk" && word < "st"; });
    MoveToFirst(words, [](const std::string& word) { return word.empty(); });
    EXPECT_THAT(words, ElementsAre("sky", "sun", "comet", "orbit"));
}

TEST(Collections, ArePrintedOnOneLineOrMany) {
    LogRecorder log;
    const std::map<std::string, int> scores{{"a", 1}, {"b", 2}};
    // An empty list prints nothing, not even a heading, so the first line expected below belongs
    // to the second call. One-line output keeps its trailing separator.
    Print(std::vector<int>(), true);
    Print(std::vector{GameState::Win, GameState::Lose}, false);
    Print(std::vector{4}, true);
    Print(scores, false);
    Print(scores, true);
    EXPECT_THAT(log.Take(LogLevel::Info),
                ElementsAre("List<strandix::GameState>: Win, Lose, ", "List<int>: ", "4", "End list!",
                            "Dictionary<std::string,int>: a: 1;  b: 2;  ",
                            "Dictionary<std::string,int>: ", "a: 1", "b: 2", "End dictionary!"));
}

class Family : public testing::Test {
protected:
    // Members are initialised before this body runs, so A and its child are already there and the
    // order is A, B, C.
    Family() {
        root.AddChild("B");
        root.AddChild("C");
    }

    std::string Names() {
        std::string names;
        for (const auto& object : GetAllChildren(root)) names += object->Name();
        return names;
    }

    Stage stage;
    SceneObject& root = Scene::Root().AddChild("R", {3, 1, 0});
    SceneObject& grandchild = root.AddChild("A").AddChild("a");
};

TEST_F(Family, ChildrenAreListedBreadthFirstReorderedAndDestroyed) {
    EXPECT_EQ(Names(), "RABCa");
    // Moving A to the end gives B, C, A, and moving index 1 to the front gives C, B, A. With three
    // children, index 3 is refused.
    MoveChildToLast(root, 0);
    MoveChildToFirst(root, 1);
    EXPECT_EQ(Names(), "RCBAa");
    EXPECT_THROW(ChangeChildIndex(root, 0, 3), std::out_of_range);

    // Index 2 is now A, and its child goes with it, which is why "a" is missing from the names
    // too.
    DestroyChildAt(root, 2);
    stage.Step();
    EXPECT_EQ(Names(), "RCB");
    DestroyAllChildren(root);
    stage.Step();
    EXPECT_EQ(Names(), "R");
}

TEST_F(Family, HidingSparesGrandchildrenAndAResetGoesToTheWorldOrigin) {
    SetActiveAllChildren(root, false);
    EXPECT_TRUE(std::ranges::none_of(root.Children(), &SceneObject::IsActive));
    // The grandchild keeps its own flag, although its hidden parent keeps it off the screen;
    // showing the parent again brings it back.
    EXPECT_TRUE(grandchild.IsActive());

    ResetTransform(grandchild);
    // The root stands at (3, 1, 0), so a grandchild at the world origin has the negated offset as
    // its local position.
    EXPECT_EQ(grandchild.LocalPosition(), Vector3(-3, -1, 0));
}

}  // namespace
}  // namespace strandix
