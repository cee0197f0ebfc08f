/*
 * Follows levels through winning, skipping and losing, and checks the screens, the pooled effects,
 * the stored progress and the analytics records. Most tests raise the end state directly instead
 * of playing the board, then wait and look at what is shown. Effects are found by their pool key
 * anywhere in the scene, and one helper samples them frame by frame to measure how long each stays
 * out.
 */
#include <map>
#include <set>

#include "game/game_stage.h"
#include "game/screens/level/ui_lose_level.h"
#include "puzzle/pieces/effects/pooled_particle.h"

namespace strandix {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<PooledParticle*> Effects(std::string_view key) {
    auto effects = Scene::Root().GetInChildren<PooledParticle>();
    std::erase_if(effects, [&](const PooledParticle* effect) { return effect->GetKey() != key; });
    return effects;
}

TEST(Endings, AWinSendsAStarFromEveryNodeAndMovesOnOnlyWithNext) {
    GameStage game;
    game.SetMapSeconds(2, 8);
    game.Boot(2);
    // Counted beforehand, because the board has dropped its nodes by the time the stars are
    // checked.
    const std::size_t nodes = game.scene.board->m_NodeHandlers.size();
    // Two of the eight seconds are used, which the record must report as a duration of 2 and a
    // percentage of 25.
    game.WaitUntil([&] { return game.Remaining() <= 6; });
    game.Raise(GameState::Win);
    game.Wait(0.6f);
    EXPECT_THAT(game.Screens(), ElementsAre("UIEndGame"));
    EXPECT_FALSE(game.Shown("OnButtonSkipClicked"));
    EXPECT_THAT(game.scene.board->m_NodeHandlers, IsEmpty());
    EXPECT_THAT(Effects("flying_star"), SizeIs(nodes));

    game.Wait(1);
    for (const auto* star : Effects("flying_star"))
        EXPECT_LT(Distance2D(star->Object().Position(), {0, 1}), 0.01f);
    EXPECT_THAT(Effects("endgame_ready"), SizeIs(1));
    game.Wait(0.7f);
    EXPECT_THAT(game.Screens(), IsEmpty());

    ASSERT_TRUE(game.AwaitControl("OnButtonNextClicked"));
    // Progress is still the old level while Next waits to be pressed.
    EXPECT_EQ(User().GetProgressionLevel(), 2);
    EXPECT_THAT(game.Records("game_over"),
                ElementsAre(AllOf(HasSubstr(R"("playtime_percentage":25.)"), HasSubstr(R"("duration":2.)"),
                                  HasSubstr(R"("result":"complete")"))));
    // The position is kept because the control may be gone after the first click, and Tap would
    // then fail the test. Both clicks together must advance a single level.
    const Vector2 next = game.Shown("OnButtonNextClicked")->Position();
    game.Click(next);
    game.Click(next);
    EXPECT_EQ(User().GetProgressionLevel(), 3);

    // The same stars fly again, and had shrunk to nothing.
    game.Wait(1);
    game.Raise(GameState::Win);
    game.Wait(0.6f);
    ASSERT_FALSE(Effects("flying_star").empty());
    // A reused star must get its starting scale back before it flies.
    for (const auto* star : Effects("flying_star")) EXPECT_FLOAT_EQ(star->Object().LocalScale().x, 0.65f);
}

// How long each effect of the key stays out of its pool, over the next few seconds.
std::vector<float> Lifetimes(GameStage& game, std::string_view key, float seconds) {
    // Holds only the effects that are out at the moment; one that returns and comes out again is
    // measured anew.
    std::map<const PooledParticle*, float> shownAt;
    std::vector<float> lifetimes;
    for (float now = 0; now < seconds; now += HeadlessHost::kFrameTime) {
        game.Step();
        std::set<const PooledParticle*> out;
        for (const PooledParticle* effect : Effects(key)) {
            if (effect->Object().IsActiveInHierarchy()) out.insert(effect);
        }
        // Keeps the time of the first sighting, as try_emplace leaves an existing entry alone.
        for (const PooledParticle* effect : out) shownAt.try_emplace(effect, now);
        // The header has no increment because erase already returns the next entry.
        for (auto each = shownAt.begin(); each != shownAt.end();) {
            if (out.contains(each->first)) {
                ++each;
                continue;
            }
            // Recorded in the first frame in which the effect is missing. One that never goes back
            // adds nothing, so the caller sees too few lifetimes.
            lifetimes.push_back(now - each->second);
            each = shownAt.erase(each);
        }
    }
    return lifetimes;
}

TEST(Endings, TheStarsAndTheReadyEffectGoBackToTheirPoolsOnTime) {
    const std::pair<const char*, float> cases[] = {{"flying_star", 3}, {"endgame_ready", 2}};
    for (const auto& [key, lifetime] : cases) {
        GameStage game;
        game.Boot(2);
        const std::size_t expected =
            key == std::string_view("flying_star") ? game.scene.board->m_NodeHandlers.size() : 1;
        game.Raise(GameState::Win);
        // Five seconds are enough for either effect: the ready effect is out within 1.6 s of the
        // win and stays for 2.
        const std::vector<float> lifetimes = Lifetimes(game, key, 5);
        EXPECT_THAT(lifetimes, SizeIs(expected)) << key;
        // Start and end are each seen only at a frame's edge, hence the tolerance of two frames.
        for (const float each : lifetimes) EXPECT_NEAR(each, lifetime, 2 * HeadlessHost::kFrameTime) << key;
    }
}

TEST(Endings, ASkipLeavesOutTheRestAndLastsUntilTheNextLevel) {
    GameStage game;
    // Winning this level offers Skip, which the win on level 2 does not.
    game.Boot(10);
    game.Raise(GameState::Win);
    ASSERT_TRUE(game.AwaitControl("OnButtonSkipClicked"));
    game.Tap("OnButtonSkipClicked");
    // The win screen has to come within 1.1 s, without the ready effect but with the completion
    // sound played once.
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shown("UIWinLevel"); }, 1.1f));
    EXPECT_THAT(Effects("endgame_ready"), IsEmpty());
    EXPECT_EQ(game.audio.Count("Sounds/zodiac_complete"), 1);

    game.Tap("OnButtonNextClicked");
    game.Wait(1);
    // The skip must not carry over: this second win shows the ready effect again.
    game.Raise(GameState::Win);
    EXPECT_TRUE(game.WaitUntil([] { return !Effects("endgame_ready").empty(); }, 2));
}

TEST(Endings, RunningOutOfMovesSaysSoAndOffersOnlyARetry) {
    GameStage game;
    game.Boot(2);
    game.Wait(1);
    game.Raise(GameState::Lose, "out_of_move");
    // The time waited is checked as well: the lose screen follows the loss by about 0.95 s.
    EXPECT_NEAR(game.WaitUntil([&] { return game.Shown("UILoseLevel"); }).value(), 0.95f, 0.04f);
    EXPECT_THAT(game.Texts(), Contains("Out of moves"));
    // More time would not help without moves, so no Continue is shown.
    EXPECT_FALSE(game.Shown("OnButtonContinueClicked"));

    ASSERT_TRUE(game.AwaitControl("OnButtonRetryClicked"));
    game.Tap("OnButtonRetryClicked");
    EXPECT_THAT(game.Records("game_over"), ElementsAre(HasSubstr("out_of_move"), HasSubstr("time_out")));
    EXPECT_THAT(game.Records("game_start"), SizeIs(1));
}

TEST(Endings, ASecondPressOnContinueDoesNotCostTheReward) {
    GameStage game;
    game.SetMapSeconds(2, 1);
    game.Boot(2);
    ASSERT_TRUE(game.AwaitControl("OnButtonContinueClicked"));
    // The handler is called directly, as Tap insists on a reachable control. With both calls in
    // the same frame, the second must not replace or cancel the pending reward.
    game.scene.ui->GetUI<UILoseLevel>()->OnButtonContinueClicked();
    game.scene.ui->GetUI<UILoseLevel>()->OnButtonContinueClicked();
    game.WatchAd();
    EXPECT_THAT(game.Screens(), ElementsAre("UIGameplay"));
    EXPECT_NEAR(game.Remaining(), 29.8f, 0.2f);
}

}  // namespace
}  // namespace strandix
