/*
 * Runs skeleton animations, bone springs and the state animator on a simulated stage, then reads
 * the applied bone positions or the object's scale after measured waits. The skeleton tests share
 * an arm whose hand and bob both hang from the root, so a turn of the root shows in the hand and a
 * move of the whole object shows in the spring-held bob.
 */
#include <gtest/gtest.h>

#include "engine/animation/skeleton_animation.h"
#include "support/stage.h"

namespace strandix {
namespace {

std::shared_ptr<SkeletonData> MakeArm() {
    using enum SkeletonClip::Property;
    auto data = std::make_shared<SkeletonData>();
    const int root = data->AddBone({"root"});
    data->AddBone({"hand", root, {{1, 0}}});
    data->AddBone({"bob", root, {{0, 1}}, BoneSpring()});
    data->clips.push_back({"raise", 1, {{root, Rotation, {{0, 0}, {1, 90, Ease::Linear}}}}});
    // This clip has no keys, so mixing into it brings the root's turn back to the written pose.
    data->clips.push_back({"rest", 1});
    return data;
}

class Skeletons : public testing::Test {
protected:
    Vector2 At(std::string_view bone) { return arm.GetSkeleton().FindBone(bone)->AppliedPosition(); }

    Stage stage;
    SkeletonAnimation& arm = stage.Add<SkeletonAnimation>(MakeArm());
};

TEST_F(Skeletons, AnAnimationIsLaidOverTheWrittenPoseAndMixesIntoTheQueuedOne) {
    arm.GetSkeleton().FindBone("hand")->local.position = {2, 0};
    arm.Track().SetMix("raise", "rest", 0.5f);
    arm.Track().Play("raise", Playback::Once);
    arm.Track().Queue("rest", Playback::Loop);

    // Halfway through the linear turn from 0 to 90 degrees the root stands at 45, and the hand
    // keeps its written distance of 2.
    stage.Wait(0.5f);
    EXPECT_LT(Distance2D(At("hand"), 2.0f * DirectionAt(45)), 0.01f);
    // At 1.25 s the clip has been over for 0.25 s, half of the 0.5 s mix, so 90 degrees have faded
    // to about 45.
    stage.Wait(0.75f);
    EXPECT_EQ(arm.Track().Current(), "rest");
    EXPECT_NEAR(AngleOf(At("hand")), 45, 2);
    stage.Wait(0.5f);
    EXPECT_EQ(At("hand"), Vector2(2, 0));
    EXPECT_THROW(arm.Track().Play("dance", Playback::Once), std::invalid_argument);
}

TEST_F(Skeletons, ASpringLagsOnlyBehindInheritedMovementAndSettlesAtAnyFrameRate) {
    stage.Step();
    arm.Object().SetPosition({1, 0, 0});
    stage.Step();
    EXPECT_EQ(At("bob"), Vector2(0, 1));

    // Without inheritance the object's move left the bob at rest; from here each move reaches the
    // spring.
    arm.positionInheritance = {1, 1};
    for (const float frameTime : {0.001f, 1.0f / 60, 2.0f}) {
        arm.Object().SetPosition(arm.Object().Position() + Vector3(1, 0, 0));
        stage.Step();
        EXPECT_LT(At("bob").x, -0.5f);
        // The largest step takes only two frames for the three seconds, the smallest about 3000,
        // and both must settle equally.
        for (float time = 0; time < 3; time += frameTime) stage.Host().Step(frameTime);
        EXPECT_LT(Distance2D(At("bob"), {0, 1}), 0.001f) << frameTime;
    }
}

TEST_F(Skeletons, AnAnimatorFollowsOnAndStartsOverWhenShownAgain) {
    auto& animator = stage.Add<Animator>();
    SceneObject& object = animator.Object();
    animator.AddState("idle", 1, Playback::Loop).Scale(object, 1);
    animator.AddState("pop", 0.5f, Playback::Once).Scale(object, {{0, 1}, {0.5f, 3}}).Then("big");
    animator.AddState("big", 1, Playback::Loop).Scale(object, 3);

    animator.Play(HashName("pop"));
    // Half of the 0.5 s from scale 1 to 3 gives 2.
    stage.Wait(0.25f);
    EXPECT_NEAR(object.LocalScale().x, 2, 0.01f);
    stage.Wait(0.5f);
    EXPECT_TRUE(animator.IsIn(HashName("big")));

    // Hiding and showing must return the animator to its first state, so the scale is 1 and not
    // the 3 that "big" left.
    object.SetActive(false);
    object.SetActive(true);
    stage.Step();
    EXPECT_EQ(object.LocalScale().x, 1);
}

}  // namespace
}  // namespace strandix
