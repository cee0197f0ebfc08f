/*
 * Builds single pieces from the templates in piece_builders.h and puts them through their moves
 * without a level around them. Each test gets its piece from Make, calls the piece's methods
 * directly, lets the stage's virtual clock run for as long as the animation needs, and then
 * compares positions, scales and animator states with worked-out values. Because the clock is
 * virtual, the waits are exact numbers of frames and the intermediate states can be checked too.
 */
#include <algorithm>
#include <array>

#include "puzzle/pieces/debug/physics_probes.h"
#include "puzzle/pieces/dots/dot_theme1.h"
#include "puzzle/pieces/dots/dot_theme2.h"
#include "puzzle/pieces/pieces_fixture.h"
#include "puzzle/pieces/templates/piece_builders.h"

namespace strandix {
namespace {

class SpareDots : public PiecesFixture {
protected:
    template <class T>
    T& Make(const Builder& builder) {
        // The clone is activated and given one frame before its component is handed out, so the
        // tests start from a piece that has already been stepped once.
        SceneObject& object = Scene::Clone(Scene::BuildTemplate("Spare", builder));
        object.SetActive(true);
        stage.Step();
        return *object.Get<T>();
    }
};

TEST_F(SpareDots, TheHalfDiscDotStretchesOnlyTheHalfThatFacesThePoint) {
    auto& dot = Make<DotTheme1>(BuildHalfDiscDot);
    // All points lie 2 units from the centre, and the larger coordinate picks the half: {-1.2,
    // 1.6} goes to the top, while {-1.6, 1.2} goes to the left.
    const std::tuple<Vector2, Ref<SpriteRenderer>, Vector2> cases[] = {
        {{2, 0}, dot.m_StaticPartRight, {1, 0}},        {{0, -2}, dot.m_StaticPartBottom, {0, -1}},
        {{-1.2f, 1.6f}, dot.m_StaticPartTop, {0, 1}},   {{-1.6f, -1.2f}, dot.m_StaticPartLeft, {-1, 0}},
        {{-1.6f, 1.2f}, dot.m_StaticPartLeft, {-1, 0}},
    };
    const std::array halves{dot.m_StaticPartTop, dot.m_StaticPartBottom, dot.m_StaticPartLeft,
                            dot.m_StaticPartRight};
    for (const auto& [point, half, axis] : cases) {
        // The sizes are taken afresh in each round, because earlier rounds have already stretched
        // some of the halves.
        std::array<Vector3, halves.size()> before;
        std::ranges::transform(halves, before.begin(),
                               [](auto& each) { return each->Object().LocalScale(); });

        dot.StretchWorld({point, 0});
        EXPECT_TRUE(half->Object().IsActive());
        // The half's tip, one local unit along its axis, must land at three times the point: {2,
        // 0} puts the right tip at {6, 0}.
        EXPECT_TRUE(Coincide(half->Object().ToWorld({axis, 0}), point * 3.0f));
        // The other halves keep whatever size they had, the one shown beside it too.
        for (std::size_t i = 0; i < halves.size(); ++i) {
            if (halves[i] == half) continue;
            EXPECT_EQ(halves[i]->Object().LocalScale(), before[i]) << i;
        }
    }
    EXPECT_FALSE(dot.m_DynamicPart->Object().IsActive());

    // The last case left the left half showing, so finding it inactive after the move proves that
    // the move hides it in favour of the animated part.
    dot.Move({1, 1, 0});
    stage.Wait(0.55f);
    EXPECT_TRUE(Coincide(dot.Object().Position(), {1, 1}));
    EXPECT_TRUE(dot.m_DynamicPart->IsIn(DotTheme1::HashAnimPlay2));
    EXPECT_FALSE(dot.m_StaticPartLeft->Object().IsActive());
}

TEST_F(SpareDots, TheHalfDiscDotIsAPlainDotToTheBoard) {
    auto& dot = Make<DotTheme1>(BuildHalfDiscDot);
    // The same object answers differently through the two references, so DotTheme1's GetKey and
    // StretchPosition hide those of Dot instead of overriding them. Code that holds a Dot gets the
    // base behaviour.
    Dot& plain = dot;
    dot.poolerKey = "other";
    dot.StretchWorld({1, 0, 0});
    plain.Shake();
    EXPECT_FALSE(dot.m_DynamicPart->Object().IsActive());
    EXPECT_EQ(plain.StretchPosition(), Vector3(0));
    EXPECT_EQ(dot.StretchPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(plain.GetKey(), "other");
    EXPECT_EQ(dot.GetKey(), "dot_blue");
}

TEST_F(SpareDots, TheTrailingDotReachesOutTravelsAndShrinksIntoAMatch) {
    auto& dot = Make<DotTheme2>(BuildTrailingDot);
    dot.Init(NodeData{.colors = {DotColor::Red}});
    dot.SetState(DotState::Freeze);
    // Freezing drops the colour that Init has just set.
    EXPECT_TRUE(dot.dotColors.empty());
    EXPECT_TRUE(dot.m_FreezeStateGameObject->IsActive());
    dot.SetState(DotState::None);

    const Vector3 start{0};
    const Vector3 end{0, -3, 0};
    dot.Select(start);
    EXPECT_GT(dot.m_DotBody->GetMaterial().GetFloat(Material::kGlow), 0);
    // The first bone goes half of the way to the dragged point, so a drag to y = -1 puts it at
    // -0.5.
    dot.Drag({0, -1, 0}, start, end);
    EXPECT_TRUE(Coincide(dot.m_BonesSkin[0]->Position(), {0, -0.5f}, 0.02f));

    dot.Move(end, start, end);
    // The first check falls in mid-flight, while the trail is stretched; after 0.32 s in all the
    // bone must have arrived and the dot must be shaking.
    stage.Wait(0.15f);
    EXPECT_LT(dot.m_Trail->Object().LocalScale().x, -1);
    stage.SaveShot("pieces_trailing_dot");
    stage.Wait(0.17f);
    EXPECT_TRUE(Coincide(dot.m_BonesSkin[0]->Position(), end));
    EXPECT_TRUE(dot.m_DotAnimator->IsIn(DotTheme2::HashAnimShaky));

    dot.Merge(start, end, start);
    stage.Wait(0.45f);
    EXPECT_TRUE(Coincide(dot.Object().Position(), start));
    EXPECT_TRUE(Coincide(dot.Object().LocalScale(), {0.4f, 0.4f}));
    EXPECT_EQ(dot.m_Trail->sortingOrder, 4);
}

TEST_F(SpareDots, TheProbesMoveABoneAndPushABody) {
    auto& probe = Make<NodePhysic>(BuildBoneProbe);
    const Bone& bone = *probe.Object().Get<SkeletonAnimation>()->GetSkeleton().FindBone("bone2");
    EXPECT_TRUE(stage.log.Contains("Bone bone2"));
    probe.MoveBone();
    EXPECT_TRUE(stage.log.Contains("Bone position -1 : 0 "));
    EXPECT_TRUE(Coincide(bone.AppliedPosition(), {-3, 0}));
    probe.MoveBone2();
    EXPECT_TRUE(Coincide(bone.AppliedPosition(), {-0.4f, 0}));

    auto& pusher = Make<TestDot>(BuildPushProbe);
    pusher._TestDot();
    stage.Wait(1);
    EXPECT_TRUE(Coincide(pusher.Object().Position(), {0.2f, 0.2f}, 0.01f));
}

}  // namespace
}  // namespace strandix
