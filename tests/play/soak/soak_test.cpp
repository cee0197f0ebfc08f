// The random player. A few fixed seeds run with the other tests. To run others, or for longer:
//
//     SOAK_SEED=100 SOAK_SEEDS=20 SOAK_MINUTES=60 play_tests --gtest_filter='Soak.*'
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "play/soak/random_player.h"

namespace strandix {
namespace {

int Setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : usual;
}

std::vector<std::string> NotYetReached(const Tally& reached) {
    std::vector<std::string> goals{
        "win",           "out_of_move",         "time_out",      "time_out in mid-move",
        "continue",      "OnButtonSkipClicked", "pause",         "resize",
        "settled board", "shuffled level",      "UIInitLoading", "UITutorial",
        "UIGameplay",    "UISettings",          "UICollection",  "UIEndGame",
        "UIWinLevel",    "UILoseLevel",         "UICheatIngame"};
    std::erase_if(goals, [&](const std::string& goal) { return reached.contains(goal); });
    return goals;
}

TEST(Soak, ARandomPlayerGetsEverywhereAndBreaksNothing) {
    // Any change to a map or a screen sends a seed another way, which may then miss a goal.
    constexpr int kSpareSeeds = 5;
    const int first = Setting("SOAK_SEED", 1);
    const int end = first + Setting("SOAK_SEEDS", 3);
    const int minutes = Setting("SOAK_MINUTES", 6);

    Tally reached;
    for (int seed = first; seed < end + (NotYetReached(reached).empty() || HasFailure() ? 0 : kSpareSeeds);
         ++seed) {
        // A crash leaves no other word of its seed.
        fmt::print(stderr, "seed {}\n", seed);
        RandomPlayer player(seed);
        EXPECT_NO_THROW(player.Play(minutes * 60.0));
        for (const auto& [what, count] : player.Reached()) reached[what] += count;
        reached["minutes"] += minutes;
    }

    for (const auto& [what, count] : reached) fmt::print("{}: {}; ", what, count);
    fmt::print("\n");
    EXPECT_THAT(NotYetReached(reached), testing::IsEmpty());
}

}  // namespace
}  // namespace strandix
