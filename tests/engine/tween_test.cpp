/*
 * Drives tweens, sequences, paths and shakes through simulated frames and checks positions,
 * callback order and what happens when a target or sequence ends early. Each test starts with one
 * object under the scene root. Tweens advance only while the stage steps, so every expected value
 * follows from the waits before it.
 */
#include "engine/time/tween.h"

#include <gmock/gmock.h>

#include "support/stage.h"

namespace strandix {
namespace {

using testing::ElementsAre;

class Tweening : public testing::Test {
protected:
    float X() const { return object.Position().x; }

    Stage stage;
    SceneObject& object = Scene::Root().AddChild("Mover");
};

TEST_F(Tweening, ReadsItsStartAfterItsDelayEasesOutAndLandsExactly) {
    int completions = 0;
    Tweens::Move(object, {3.3f, 0, 0}, 1).WithDelay(0.5f).OnComplete([&] { ++completions; });
    stage.Wait(0.25f);
    // Moved during the delay: the tween must start from here and not from where it was created.
    // Being inactive must not stop it either.
    object.SetPosition({-0.7f, 0, 0});
    object.SetActive(false);
    // One second in, half of the movement has run; easing out gives 1 - 0.5 * 0.5 = 0.75 of the 4
    // units between -0.7 and 3.3.
    stage.Wait(0.75f);
    EXPECT_NEAR(X(), -0.7f + 4 * 0.75f, 1e-4f);
    stage.Wait(0.5f);
    EXPECT_EQ(X(), 3.3f);
    stage.Wait(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, AnEndlessLoopRestartsUntilItIsKilledById) {
    Tweens::Move(object, {1, 0, 0}, 1).WithEase(Ease::Linear).WithLoops(Tween::kForever).WithId("hand");
    // Three whole loops and a quarter of the fourth.
    stage.Wait(3.25f);
    EXPECT_NEAR(X(), 0.25f, 1e-4f);
    Tweens::Kill("hand");
    stage.Wait(0.5f);
    EXPECT_NEAR(X(), 0.25f, 1e-4f);
}

TEST_F(Tweening, ASequenceKeepsItsOrderEvenWithinOneLongFrame) {
    // The second frame time is longer than the whole sequence, so all of its steps fall into a
    // single frame.
    for (const float frameTime : {1.0f / 60, 5.0f}) {
        std::vector<float> seen;
        object.SetPosition({0, 0, 0});
        // The inserted call is added last but sits at time 0, so it records 0 first. The moves end
        // at 0.75 s and 1.25 s, giving 2 and then -1.
        Tweens::NewSequence(object)
            .AppendInterval(0.25f)
            .Append(Tweens::Move(object, {2, 0, 0}, 0.5f))
            .AppendCallback([&] { seen.push_back(X()); })
            .Append(Tweens::Move(object, {-1, 0, 0}, 0.5f))
            .Insert(0, Tweens::DelayedCall(object, 0, [&] { seen.push_back(X()); }))
            .OnComplete([&] { seen.push_back(X()); });
        for (float time = 0; time < 1.3f; time += frameTime) stage.Host().Step(frameTime);
        EXPECT_THAT(seen, ElementsAre(0, 2, -1)) << frameTime;
    }
}

TEST_F(Tweening, ATweenOrCallEndsSilentlyWithItsTargetEvenFromItsOwnCallback) {
    const auto mustNotRun = [] { ADD_FAILURE(); };
    SceneObject& other = Scene::Root().AddChild("Other");
    bool sequenceEnded = false;

    // The target is destroyed in the middle of its own tween's update, so neither this completion
    // nor the delayed call may follow.
    Tweens::Scale(object, Vector3(2), 1).OnUpdate([&] { object.Destroy(); }).OnComplete(mustNotRun);
    Tweens::DelayedCall(object, 0.5f, mustNotRun);
    // The sequence belongs to the other object: it loses its inner move without a completion, yet
    // still ends itself.
    Tweens::NewSequence(other)
        .Append(Tweens::Move(object, {1, 0, 0}, 1).OnComplete(mustNotRun))
        .OnComplete([&] { sequenceEnded = true; });
    stage.Wait(2);
    EXPECT_TRUE(sequenceEnded);
}

TEST_F(Tweening, ACallbackMayKillItsOwnSequenceAndStartAnother) {
    SceneObject& child = object.AddChild("Child");
    Tweens::NewSequence(child)
        .AppendCallback([&] {
            // The child lies within the object, so this kills the sequence that is running the
            // callback. The later callback and the move to 5 must not happen, while the move
            // started next survives.
            Tweens::KillWithin(object);
            Tweens::Move(object, {1, 0, 0}, 0.1f);
        })
        .AppendCallback([] { ADD_FAILURE(); })
        .Append(Tweens::Move(object, {5, 0, 0}, 0.5f));
    stage.Wait(1);
    EXPECT_EQ(X(), 1);
}

TEST_F(Tweening, APathPassesThroughItsPointsAtAnEvenPace) {
    const Vector3 bend(1, 1, 0);
    Tweens::MoveAlong(object, {{0, 0, 0}, bend, {6, 0, 0}}, 2).WithEase(Ease::Linear);
    float nearest = 1;
    std::vector<float> strides;
    for (int frame = 0; frame < 120; ++frame) {
        const Vector3 before = object.Position();
        stage.Step();
        strides.push_back(glm::distance(before, object.Position()));
        // The straight legs are about 6.5 units long, or 0.054 a frame, so some frame should come
        // within about half of that to the bend.
        nearest = std::min(nearest, glm::distance(bend, object.Position()));
    }
    EXPECT_LT(nearest, 0.04f);
    EXPECT_LT(std::ranges::max(strides), 1.5f * std::ranges::min(strides));
    EXPECT_EQ(object.Position(), Vector3(6, 0, 0));
}

TEST_F(Tweening, OverlappingShakesLeaveTheObjectWhereItWas) {
    const Tweens::ShakeSettings settings{.strength = Vector3(0.05f), .vibrato = 50};
    Tweens::Shake(object, 0.1f, settings);
    stage.Step();
    EXPECT_GT(Distance2D(object.Position(), Vector2(0)), 0.02f);
    // Starts while the first shake still displaces the object. Taking that position as the resting
    // place would leave the object off its origin for good.
    Tweens::Shake(object, 0.1f, settings);
    stage.Wait(0.2f);
    EXPECT_LT(glm::length(object.Position()), 1e-6f);
}

}  // namespace
}  // namespace strandix
