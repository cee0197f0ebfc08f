// Templates of the dots that a scene could use in place of the jelly, or beside it for trials.
#include <memory>
#include <string>

#include "common/look/sorting_layers.h"
#include "puzzle/pieces/debug/physics_probes.h"
#include "puzzle/pieces/dots/dot_theme1.h"
#include "puzzle/pieces/dots/dot_theme2.h"
#include "puzzle/pieces/templates/piece_art.h"
#include "puzzle/pieces/templates/piece_builders.h"

namespace strandix {
namespace {

SpriteRenderer& AddPart(SceneObject& parent, std::string name, std::string_view art, float scale = 1) {
    auto& part =
        AddPieceSprite(parent, std::move(name), PieceArt(art), SortingLayers::Dot, Dot::kRestingOrder);
    part.Object().SetLocalScale({scale, scale, 1});
    return part;
}

void AddBreath(Animator& animator, std::string_view state, SceneObject& object, float period, float depth) {
    animator.AddState(state, period, Playback::Loop)
        .Scale(object, {{0, 1}, {period / 2, 1 + depth}, {period, 1}});
}

void AddWobble(Animator& animator, std::string_view state, SceneObject& object, std::string_view nextState) {
    animator.AddState(state, 0.4f, Playback::Once)
        .Scale(object, {{0, 1}, {0.1f, 1.2f}, {0.25f, 0.9f}, {0.4f, 1}},
               {{0, 1}, {0.1f, 0.82f}, {0.25f, 1.1f}, {0.4f, 1}})
        .Then(nextState);
}

}  // namespace

void BuildHalfDiscDot(SceneObject& object) {
    constexpr float kBodyScale = 0.67f;

    object.SetActive(false);
    auto& dot = object.Add<DotTheme1>();
    dot.poolerKey = dot.GetKey();

    SceneObject& animated = object.AddChild("Animated");
    AddPart(animated, "Body", "Dots/body_blue", kBodyScale);
    dot.m_DynamicPart = animated.Add<Animator>();
    AddBreath(*dot.m_DynamicPart, "Idle_BB", animated, 2.4f, 0.04f);
    AddWobble(*dot.m_DynamicPart, "Play_2_BB", animated, "Idle_BB");

    const auto addHalf = [&](const std::string& side) {
        SpriteRenderer& half = AddPart(object, side, "Dots/half_" + side, dot.scaleFactor);
        half.Object().SetActive(false);
        return &half;
    };
    dot.m_StaticPartTop = addHalf("top");
    dot.m_StaticPartBottom = addHalf("bottom");
    dot.m_StaticPartLeft = addHalf("left");
    dot.m_StaticPartRight = addHalf("right");
}

void BuildTrailingDot(SceneObject& object) {
    // The dot scales itself by a half.
    constexpr float kArtScale = 2;
    constexpr float kSelectedGlow = 2.5f;
    constexpr int kBones = 3;

    object.SetActive(false);
    auto& dot = object.Add<DotTheme2>();
    dot.m_SelectedMaterial.SetFloat(Material::kGlow, kSelectedGlow);
    dot.m_Trail = AddPart(object, "Trail", "Dots/tail");
    dot.m_DotStretch = AddPart(object, "Stretch", "Dots/half_right", kArtScale);

    // Beads that rest inside the body, and reach out of it when they are offset.
    SceneObject& animated = object.AddChild("Animated");
    for (int i = 0; i < kBones; ++i) {
        SceneObject& bone = AddPart(animated, "Bone", "Dots/body_blue", 1.2f - 0.3f * float(i)).Object();
        bone.SetLocalPosition({0.3f * float(i), 0, 0});
        dot.m_BonesSkin.push_back(bone);
    }
    dot.m_DotBody = AddPart(animated, "Body", "Dots/body_blue", kArtScale);
    dot.m_FreezeStateGameObject = AddPart(object, "Ice", "Board/ice", kArtScale).Object();
    dot.m_FreezeStateGameObject->SetActive(false);

    auto& animator = object.Add<Animator>();
    AddBreath(animator, "Idle_1", animated, 2.4f, 0.04f);
    AddBreath(animator, "Idle_2", animated, 0.6f, 0.1f);
    AddWobble(animator, "Shaky", animated, "Idle_1");
    animator.AddState("Zoom", 0.4f, Playback::Once)
        .Scale(animated, {{0, 1}, {0.25f, 1.5f}, {0.4f, 0, Ease::InQuad}});
    animator.AddState("Appear", 0.4f, Playback::Once)
        .Scale(animated, {{0, 0}, {0.4f, 1, Ease::OutBack}})
        .Then("Idle_1");
    dot.m_DotAnimator = animator;
}

// A dot with a second one hanging from it on a spring.
void BuildBoneProbe(SceneObject& object) {
    auto data = std::make_shared<SkeletonData>();
    const int root = data->AddBone({"root"});
    const int hanging = data->AddBone({"bone2", root, {.position = {-1, 0}}, BoneSpring{}});
    const Skin skin{"probe",
                    {{.slot = data->AddSlot({"anchor", root}), .sprite = PieceArt("Dots/body_gray")},
                     {.slot = data->AddSlot({"weight", hanging}), .sprite = PieceArt("Dots/body_blue")}}};

    object.SetActive(false);
    Skeleton& skeleton = object.Add<SkeletonAnimation>(data).GetSkeleton();
    skeleton.SetSkin(skin);
    skeleton.SetSlotsToSetupPose();
    object.Add<NodePhysic>();
}

void BuildPushProbe(SceneObject& object) {
    object.SetActive(false);
    AddPart(object, "Body", "Dots/body_blue");
    object.Add<TestDot>()._rootBone = object.Add<RigidBody2D>();
}

}  // namespace strandix
