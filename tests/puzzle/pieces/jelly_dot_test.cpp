/*
 * Checks how a dot's soft body answers drags, springs back, moves, merges and appears. The fixture
 * puts one red dot on the stage and steps once; a test then calls the dot, lets time pass through
 * Step, Wait or WaitUntil, and reads back bone positions, the current animation or what a press
 * would hit. Bones are judged against the skeleton's own setup pose, so changing that pose does
 * not by itself upset the checks for bent bones. The last test needs no stage and walks the
 * outline that JellyShape computes.
 */
#include <algorithm>
#include <span>

#include <gmock/gmock.h>

#include "puzzle/pieces/dots/jelly_shape.h"
#include "puzzle/pieces/pieces_fixture.h"

namespace strandix {
namespace {

using enum DotColor;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr Vector3 kHome{0};

class JellyDot : public PiecesFixture {
protected:
    JellyDot() { stage.Step(); }

    Vector2 BoneAt(std::string_view name) { return skeleton.FindBone(name)->local.position; }
    std::string_view Playing() { return dot.m_SkeletonAnimation->Track().Current(); }

    // The comparison has no tolerance: a bone that stops a hair away from its setup position still
    // counts as bent. Code that springs bones back must therefore end by restoring the exact setup
    // values.
    std::vector<std::string> BentBones() {
        std::vector<std::string> names;
        for (const BoneData& bone : skeleton.Data().bones) {
            if (BoneAt(bone.name) != bone.setup.position) names.push_back(bone.name);
        }
        return names;
    }

    // Compares the sprites of the two skins part by part, in order, so it tests what is shown and
    // not a skin name. The named skin must exist in the skeleton data, since the result of
    // FindSkin is dereferenced unchecked.
    bool Wears(std::string_view skin) {
        return std::ranges::equal(skeleton.GetSkin().parts, skeleton.Data().FindSkin(skin)->parts, {},
                                  &SkinPart::sprite, &SkinPart::sprite);
    }

    // Declaration order matters: skeleton is reached through dot. Both are initialised before the
    // constructor body, so its step already runs with the dot on the stage.
    DotTheme3& dot = AddDot({Red});
    Skeleton& skeleton = dot.m_SkeletonAnimation->GetSkeleton();
};

TEST_F(JellyDot, MergesByAnySharedColourAndIsNamedAfterItsFirstTwo) {
    DotTheme3& pair = AddDot({Blue, Purple, Green});
    // Purple is second in both lists, so the match cannot depend on the first colours being equal.
    EXPECT_TRUE(pair.CanMergeWith(AddDot({Yellow, Purple})));
    EXPECT_FALSE(pair.CanMergeWith(dot));
    EXPECT_FALSE(pair.CanMergeWith(Ref<Dot>()));
    EXPECT_TRUE(pair.CanMergeWith(Purple));
    EXPECT_FALSE(pair.CanMergeWith(Red));

    EXPECT_EQ(pair.ToString(), "Blue_Purple");
    EXPECT_EQ(dot.ToString(), "Red");
    EXPECT_EQ(AddDot({}).ToString(), "null");
}

// Blue with Purple gives the same double skin in either order. Green with Red has no double skin
// and falls back to its first colour, Green.
TEST_F(JellyDot, WearsTheSkinOfItsColoursOrElseOfTheFirst) {
    const std::pair<std::vector<DotColor>, std::string_view> cases[] = {
        {{Cyan}, "single/Cyan"},
        {{Blue, Purple}, "Double/Double_1"},
        {{Purple, Blue}, "Double/Double_1"},
        {{Pink, Yellow}, "Double/Double_2"},
        {{Green, Red}, "single/Green"},
        {{None}, "single/Gray"},
    };
    for (const auto& [colors, skin] : cases) {
        dot.ApplyDotSkin(colors);
        EXPECT_TRUE(Wears(skin)) << skin;
    }
    // Applying a skin changes the look alone; the colours used for merging stay as Init set them.
    EXPECT_EQ(dot.dotColors, std::vector{Red});
}

// Near an axis three bones of one side bend; near a diagonal two bones from each of two
// neighbouring sides do. The angles 23 and 68 lie half a degree past 22.5 and 67.5, while 292 and
// 337 lie half a degree short of 292.5 and 337.5, so they pin the switch between the two patterns.
TEST_F(JellyDot, ADragBendsOnlyTheBonesThatFaceTheTarget) {
    const std::pair<float, std::vector<std::string>> cases[] = {
        {0, {"right_0", "right_1", "right_2"}}, {23, {"up_2", "up_0", "right_1", "right_0"}},
        {68, {"up_0", "up_1", "up_2"}},         {135, {"left_2", "left_0", "up_1", "up_0"}},
        {179, {"left_0", "left_1", "left_2"}},  {225, {"down_2", "down_0", "left_1", "left_0"}},
        {292, {"down_0", "down_1", "down_2"}},  {337, {"right_2", "right_0", "down_1", "down_0"}},
    };
    for (const auto& [angle, bones] : cases) {
        const Vector3 direction(DirectionAt(angle), 0);
        // The dot is not reset between cases, so each drag also has to put back the bones that the
        // previous angle bent and this one does not use.
        dot.Drag(direction, kHome, direction * 3.0f);
        EXPECT_THAT(BentBones(), UnorderedElementsAreArray(bones)) << angle;
    }
    EXPECT_EQ(Playing(), "stand");
}

TEST_F(JellyDot, TheSideBonesFanOutJustShortOfTheDragPoint) {
    // Bone positions are local, so on this board they are doubled below to compare them with world
    // points.
    board.SetLocalScale({2, 2, 1});
    dot.Drag({0, 1, 0}, kHome, {0, 3, 0});
    EXPECT_TRUE(Coincide(BoneAt("up_0") * 2.0f, {0, 1}));
    EXPECT_TRUE(Coincide(BoneAt("up_1") * 2.0f, {-0.075f, 0.95f}));
    EXPECT_TRUE(Coincide(BoneAt("up_2") * 2.0f, {0.075f, 0.95f}));

    // On this board the bones rest further out than that, and are never pulled inward.
    dot.Drag({0, 0.3f, 0}, kHome, {0, 3, 0});
    EXPECT_TRUE(Coincide(BoneAt("up_0") * 2.0f, {0, 0.4f}));

    dot.Drag({0.8f, 0.6f, 0}, kHome, {4, 3, 0});
    // The drag has length 1, and 0.95 of (0.8, 0.6) is (0.76, 0.57). From there up_2 sits 0.025 to
    // one side, (-0.015, 0.02), and right_0 sits 0.05 to the other, (0.03, -0.04), both at right
    // angles to the pull.
    EXPECT_TRUE(Coincide(BoneAt("up_2") * 2.0f, {0.76f - 0.015f, 0.57f + 0.02f}));
    EXPECT_TRUE(Coincide(BoneAt("right_0") * 2.0f, {0.76f + 0.03f, 0.57f - 0.04f}));
}

TEST_F(JellyDot, ABendStartsAtAFifthOfAUnitAndEndsAtTwoOrAtTheTarget) {
    dot.Drag({0.15f, 0, 0}, kHome, {5, 0, 0});
    EXPECT_THAT(BentBones(), IsEmpty());
    EXPECT_EQ(Playing(), "idle");

    dot.Drag({3, 1, 0}, kHome, {5, 0, 0});
    // The drag point is off the line to the target, yet the bone lies on that line, at the limit
    // of 2.
    EXPECT_TRUE(Coincide(BoneAt("right_0"), {2, 0}));
    dot.Drag({3, 0, 0}, kHome, {1.5f, 0, 0});
    EXPECT_TRUE(Coincide(BoneAt("right_0"), {1.5f, 0}));
}

TEST_F(JellyDot, SpringsBackWithCrossedBonesAndIsRoundAFifthOfASecondLater) {
    dot.Backward({0, 0.88f, 0}, kHome, {0, 4, 0});
    // 3.12 is the distance of 4 to the target less the 0.88 passed in.
    EXPECT_TRUE(Coincide(BoneAt("up_0"), {0, 3.12f}));
    // A drag puts up_1 at -0.075, as tested above; here it has changed sides.
    EXPECT_NEAR(BoneAt("up_1").x, 0.075f, 1e-4);
    EXPECT_TRUE(stage.log.Contains("StretchDirection.Up 90"));
    EXPECT_NEAR(stage.WaitUntil([&] { return BentBones().empty(); }).value(), 0.2f, 0.02f);
}

TEST_F(JellyDot, ASmallPullLeavesNoBumpAndOnlyWobbles) {
    dot.Drag({0.5f, 0, 0}, kHome, {4, 0, 0});
    // The drag of 0.5 is long enough to bend bones, so Backward has to straighten them at once: no
    // time passes before the check.
    dot.Backward({0.5f, 0, 0}, kHome, {4, 0, 0});
    EXPECT_THAT(BentBones(), IsEmpty());
    EXPECT_EQ(Playing(), "idle_manh");
    stage.Wait(1);
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(JellyDot, AMoveEndsInAWobbleUnlessTheDotReappearsElsewhere) {
    dot.Move({3, 0, 0}, kHome, {3, 0, 0});
    EXPECT_NEAR(stage.WaitUntil([&] { return Playing() == "idle_manh"; }).value(), 0.3f, 0.02f);
    EXPECT_TRUE(Coincide(dot.Object().Position(), {3, 0}));

    dot.Move(kHome, {3, 0, 0}, kHome);
    // Five steps leave the 0.3 second move unfinished. Appear has to end it, or the dot would not
    // still be at (-2, 2) a second later.
    stage.Step(5);
    dot.Object().SetPosition({-2, 2, 0});
    dot.Appear();
    // The jelly drags nothing along from where it was: it pops in just as a dot that was never moved.
    DotTheme3& unmoved = AddDot({Red}, {2, -2});
    unmoved.Appear();
    const std::span<Bone> unmovedBones = unmoved.m_SkeletonAnimation->GetSkeleton().Bones();
    float widestGap = 0;
    for (int frame = 0; frame < 10; ++frame) {
        stage.Step();
        for (std::size_t i = 0; i < unmovedBones.size(); ++i) {
            widestGap = std::max(widestGap, glm::distance(skeleton.Bones()[i].AppliedPosition(),
                                                          unmovedBones[i].AppliedPosition()));
        }
    }
    EXPECT_LT(widestGap, 0.01f);
    stage.Wait(1);
    EXPECT_TRUE(Coincide(dot.Object().Position(), {-2, 2}));
}

TEST_F(JellyDot, StretchesBeforeItSlidesIntoAMatchAndLeavesNoTail) {
    const Vector3 centre{3.5f, 0, 0};
    dot.Merge(centre, kHome, centre);
    stage.Wait(0.1f);
    // The bones reach out first while the dot's own position has not changed.
    EXPECT_TRUE(Coincide(dot.Object().Position(), kHome));
    EXPECT_GT(BoneAt("right_0").x, 2.5f);

    const auto arrival = stage.WaitUntil([&] { return Coincide(dot.Object().Position(), centre); });
    EXPECT_NEAR(arrival.value(), 0.33f, 0.03f);
    stage.Step(2);
    EXPECT_THAT(BentBones(), IsEmpty());
}

TEST_F(JellyDot, RefusesPressesForHalfASecondAfterAppearing) {
    dot.Appear();
    EXPECT_NEAR(stage.WaitUntil([&] { return DotUnder(kHome) == &dot; }).value(), 0.5f, 0.02f);

    // One that is taken out of play meanwhile stays out.
    dot.Appear();
    // The delayed return of picking that Appear sets up must not undo this call.
    dot.SetInteractable(false);
    stage.Wait(1);
    EXPECT_EQ(DotUnder(kHome), nullptr);
}

TEST_F(JellyDot, ComesBackRoundAndPickableWhenTheBoardWasHiddenAtABadMoment) {
    dot.Appear();
    dot.Backward({1, 0, 0}, kHome, {3, 0, 0});
    board.SetActive(false);
    DotTheme3& latecomer = AddDot({Blue}, {2, 2});
    latecomer.Appear();

    // No step follows, so reactivation itself has to finish both the interrupted spring and the
    // pending appearances, including that of a dot added while the board was inactive.
    board.SetActive(true);
    EXPECT_THAT(BentBones(), IsEmpty());
    EXPECT_TRUE(dot.IsInteractable());
    EXPECT_TRUE(latecomer.IsInteractable());
}

TEST_F(JellyDot, TwoOnOneNodeStepApartAndEachIsPickedWhereItShows) {
    DotTheme3& lower = AddDot({Blue});
    lower.OrderSortingOrder(9);
    const std::vector<Ref<Dot>> dots{dot, lower};
    // Spreading moves the object that carries the skeleton. The dot's own object stays on the
    // node.
    const auto drawnAt = [](DotTheme3& each) { return each.m_SkeletonAnimation->Object().Position(); };

    SpreadSharedDots(dots);
    stage.Wait(1);
    EXPECT_GT(glm::distance(drawnAt(dot), drawnAt(lower)), 0.45f);
    EXPECT_TRUE(Coincide(lower.Object().Position(), kHome));
    EXPECT_EQ(DotUnder(drawnAt(dot)), &dot);
    EXPECT_EQ(DotUnder(drawnAt(lower)), &lower);
    EXPECT_EQ(DotUnder(kHome), &dot);

    // With another node index the two no longer share a node, so the remaining one is drawn at its
    // centre again.
    dot.nodeIndex = 7;
    SpreadSharedDots(dots);
    stage.Wait(1);
    EXPECT_TRUE(Coincide(drawnAt(lower), kHome));
}

// The direction turns by 100 degrees per unit of pull, so the sweep covers a full circle of
// directions along with the lengths.
TEST(JellyOutline, IsOneLoopWithoutACornerAtAnyPull) {
    for (float pull = 0.01f; pull < 4; pull += 0.03f) {
        const JellyShape shape(DirectionAt(pull * 100) * pull);
        const auto point = [&](int index) {
            const auto [circle, normal] = shape.ContactAt(index % JellyShape::kContactCount);
            EXPECT_GT(circle.radius, 0.07f) << pull;
            return circle.centre + normal * circle.radius;
        };

        float totalTurn = 0;
        for (int i = 0; i < JellyShape::kContactCount; ++i) {
            // The remainder brings the difference into -180 to 180, so going from 350 to 10
            // degrees counts as a turn of 20 and not -340.
            const float turn = std::remainder(
                AngleOf(point(i + 2) - point(i + 1)) - AngleOf(point(i + 1) - point(i)), 360.0f);
            ASSERT_LT(std::abs(turn), 15) << "pull " << pull << ", contact " << i;
            totalTurn += turn;
        }
        // One simple loop turns by 360 in total; a figure of eight would give 0 and a double loop
        // 720.
        EXPECT_NEAR(totalTurn, 360, 1) << pull;
    }
}

}  // namespace
}  // namespace strandix
