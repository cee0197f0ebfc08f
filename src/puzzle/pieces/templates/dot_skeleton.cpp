#include "puzzle/pieces/templates/dot_skeleton.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include <fmt/format.h>

#include "engine/animation/skeleton.h"
#include "puzzle/pieces/dots/dot_rig.h"
#include "puzzle/pieces/dots/jelly_shape.h"
#include "puzzle/pieces/templates/piece_art.h"

namespace strandix {
namespace {

constexpr int kRootBone = 0;

// The pulled bones follow the root, counterclockwise. They rest as far out as the shortest drag reaches, so
// that a stretch grows from nothing.
constexpr int kFirstPulledBone = 1;
constexpr std::array kPulledBones{"right_0", "right_1", "up_2",   "up_0",   "up_1",   "left_2",
                                  "left_0",  "left_1",  "down_2", "down_0", "down_1", "right_2"};
constexpr int kPulledBoneCount = kPulledBones.size();
constexpr float kPulledBoneRadius = 0.2f;
constexpr BoneSpring kPullSpring{.frequency = 5.2f, .damping = 0.42f, .movementInertia = 0.9f, .maxLag = 3};
constexpr BoneSpring kMarkSpring{
    .frequency = 4, .damping = 0.3f, .poseInertia = 0, .movementInertia = 0.25f, .maxLag = 0.1f};

constexpr float kHaloRadius = 0.92f;
constexpr float kHaloOpacity = 0.62f;

const std::array<Vector2, kPulledBoneCount> kRestPositions = [] {
    std::array<Vector2, kPulledBoneCount> positions;
    for (int i = 0; i < kPulledBoneCount; ++i) {
        positions[i] = DirectionAt(360.0f * float(i) / kPulledBoneCount) * kPulledBoneRadius;
    }
    return positions;
}();

// Where the bones have taken the head. Each counts by how far it has moved.
Vector2 PullOf(std::span<const Bone> bones) {
    Vector2 shift(0);
    Vector2 rest(0);
    float total = 0;
    for (int i = 0; i < kPulledBoneCount; ++i) {
        const Vector2 moved = bones[kFirstPulledBone + i].AppliedPosition() - kRestPositions[i];
        const float weight = glm::length(moved);
        shift += moved * weight;
        rest += kRestPositions[i] * weight;
        total += weight;
    }
    if (total == 0) return Vector2(0);

    // The head starts from the dot's middle, and catches up with the bones as they move further out.
    constexpr float kCaughtUp = 0.9f;
    return (shift + rest * glm::smoothstep(0.0f, kCaughtUp, glm::length(shift) / total)) / total;
}

PartShape Jelly(void (JellyShape::*draw)(Painter&, const Sprite&) const) {
    return [draw](Painter& painter, const Sprite& sprite, std::span<const Bone> bones) {
        (JellyShape(PullOf(bones)).*draw)(painter, sprite);
    };
}

// A fan with a corner on each pulled bone. The halo is too soft for its corners to show.
std::shared_ptr<const WeightedMesh> BuildHaloMesh() {
    auto mesh = std::make_shared<WeightedMesh>();
    for (int i = 0; i < kPulledBoneCount; ++i) {
        const Vector2 direction = DirectionOf(kRestPositions[i]);
        mesh->vertices.push_back(
            {direction * kHaloRadius, 0.5f + direction / 2.0f, {{kFirstPulledBone + i, 1}}});
        for (const int corner : {kPulledBoneCount, i, (i + 1) % kPulledBoneCount}) {
            mesh->triangles.push_back(static_cast<std::uint16_t>(corner));
        }
    }
    mesh->vertices.push_back({Vector2(0), Vector2(0.5f), {{kRootBone, 1}}});
    return mesh;
}

DotAnatomy::Figure AddFigure(SkeletonData& data, const std::string& name, int parent) {
    DotAnatomy::Figure figure{};
    figure.bone = data.AddBone({name, parent});
    figure.markBone = data.AddBone({name + "_mark", figure.bone, {}, kMarkSpring});
    figure.splashBone = data.AddBone({name + "_splash", kRootBone});

    figure.haloSlot = data.AddSlot({name + "_halo", kRootBone, Color().Faded(kHaloOpacity), Blend::Additive});
    figure.splashSlot = data.AddSlot({name + "_splash", figure.splashBone});
    figure.bodySlot = data.AddSlot({name + "_body", figure.bone});
    figure.markSlot = data.AddSlot({name + "_mark", figure.markBone});
    figure.glossSlot = data.AddSlot({name + "_gloss", figure.bone});
    figure.flashSlot = data.AddSlot({name + "_flash", figure.bone});
    return figure;
}

DotAnatomy AddBonesAndSlots(SkeletonData& data) {
    data.AddBone({"root"});
    for (int i = 0; i < kPulledBoneCount; ++i) {
        data.AddBone({kPulledBones[i], kRootBone, {.position = kRestPositions[i]}, kPullSpring});
    }

    DotAnatomy anatomy{};
    anatomy.bodyBone = data.AddBone({"body", kRootBone});
    anatomy.diagonalBone = data.AddBone({"diagonal", anatomy.bodyBone, {.rotation = 45}});
    const int upright = data.AddBone({"upright", anatomy.diagonalBone, {.rotation = -45}});
    anatomy.single = AddFigure(data, "single", upright);
    anatomy.pair = AddFigure(data, "pair", upright);
    return anatomy;
}

Skin BuildSkin(std::span<const DotColor> colors, const DotAnatomy::Figure& figure, std::string_view art,
               Color tint) {
    return {DotRig::SkinName(colors),
            {
                {.slot = figure.haloSlot,
                 .sprite = PieceArt("Dots/halo"),
                 .mesh = BuildHaloMesh(),
                 .color = tint},
                {.slot = figure.splashSlot, .sprite = PieceArt("Dots/splash"), .color = tint},
                {.slot = figure.bodySlot,
                 .sprite = PieceArt(fmt::format("Dots/body_{}", art)),
                 .shape = Jelly(&JellyShape::DrawSkin)},
                {.slot = figure.markSlot,
                 .sprite = PieceArt(fmt::format("Dots/mark_{}", art)),
                 .shape = Jelly(&JellyShape::DrawInBody)},
                {.slot = figure.glossSlot,
                 .sprite = PieceArt("Dots/gloss"),
                 .shape = Jelly(&JellyShape::DrawOnBodyAndHead)},
                {.slot = figure.flashSlot,
                 .sprite = PieceArt("Dots/flash"),
                 .shape = Jelly(&JellyShape::DrawSkin)},
            }};
}

}  // namespace

std::shared_ptr<const SkeletonData> BuildDotSkeleton() {
    auto data = std::make_shared<SkeletonData>();
    const DotAnatomy anatomy = AddBonesAndSlots(*data);

    for (const DotPaint& paint : kDotPaints) {
        data->skins.push_back(BuildSkin(std::array{paint.dotColor}, anatomy.single, paint.name, paint.color));
    }
    data->skins.push_back(BuildSkin(std::array{DotColor::Blue, DotColor::Purple}, anatomy.pair, "blue_purple",
                                    Color::Hex(0x7C78FA)));
    data->skins.push_back(BuildSkin(std::array{DotColor::Yellow, DotColor::Pink}, anatomy.pair, "yellow_pink",
                                    Color::Hex(0xFFB88C)));

    data->clips = BuildDotClips(anatomy);
    return data;
}

}  // namespace strandix
