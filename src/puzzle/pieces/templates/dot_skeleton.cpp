/*
 * Builds the data from which the jelly dot is drawn and animated. Bones and slots are added first,
 * since their indices tie the rest together: skins hang art on the slots, and clips key both. A
 * skin fills the slots of one figure, single or pair, and both figures hang from the same body
 * bones. While drawing, the body, mark, gloss and flash bend after the pulled bones, the splash
 * reads its drop bone, and the halo follows through mesh weights.
 */
#include "puzzle/pieces/templates/dot_skeleton.h"

#include <array>
#include <cmath>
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

// This index and the next hold because AddBonesAndSlots adds the root first and the pulled bones
// straight after it.
constexpr int kRootBone = 0;

// The pulled bones follow the root, counterclockwise. They rest as far out as the shortest drag reaches, so
// that a stretch grows from nothing.
constexpr int kFirstPulledBone = 1;
// A name's place in the list sets its angle, 30 degrees a step: up_0 has index 3 and rests at 90.
constexpr std::array kPulledBones{"right_0", "right_1", "up_2",   "up_0",   "up_1",   "left_2",
                                  "left_0",  "left_1",  "down_2", "down_0", "down_1", "right_2"};
constexpr int kPulledBoneCount = kPulledBones.size();
constexpr float kPulledBoneRadius = 0.2f;
constexpr BoneSpring kPullSpring{.frequency = 4.4f, .damping = 0.34f, .movementInertia = 0.9f, .maxLag = 3};
constexpr BoneSpring kMarkSpring{
    .frequency = 4, .damping = 0.3f, .poseInertia = 0, .movementInertia = 0.25f, .maxLag = 0.1f};

constexpr float kHaloRadius = 0.92f;
constexpr float kHaloOpacity = 0.7f;

const std::array<Vector2, kPulledBoneCount> kRestPositions = [] {
    std::array<Vector2, kPulledBoneCount> positions;
    for (int i = 0; i < kPulledBoneCount; ++i) {
        positions[i] = DirectionAt(360.0f * float(i) / kPulledBoneCount) * kPulledBoneRadius;
    }
    return positions;
}();

// Where the bones have taken the tip. Those that have moved furthest count most.
Vector2 PullOf(std::span<const Bone> bones) {
    Vector2 shift(0);
    Vector2 rest(0);
    float total = 0;
    for (int i = 0; i < kPulledBoneCount; ++i) {
        const Vector2 moved = bones[kFirstPulledBone + i].AppliedPosition() - kRestPositions[i];
        // The squared distance is the weight, so a bone that moved 0.4 counts four times as much
        // as one that moved 0.2, and a bone at rest counts for nothing.
        const float weight = glm::dot(moved, moved);
        shift += moved * weight;
        rest += kRestPositions[i] * weight;
        total += weight;
    }
    // With all bones at rest the weights add up to 0, and the division below would fail.
    if (total == 0) return Vector2(0);

    // The tip starts from the dot's middle, and catches up with the bones as they move further out.
    constexpr float kCaughtUp = 0.9f;
    // If right_0 alone moves out by 0.45, the average move is 0.45 and smoothstep gives 0.5, so
    // half of its rest offset of 0.2 is added and the tip lies at 0.55. If all the bones move
    // alike, their rest positions cancel out and the tip moves just as far as they do.
    return (shift + rest * glm::smoothstep(0.0f, kCaughtUp, glm::length(shift) / total)) / total;
}

// The pull is worked out from the bones at each draw, so parts drawn from the same pose bend alike
// whichever JellyShape method draws them.
PartShape Jelly(void (JellyShape::*draw)(Painter&, const Sprite&) const) {
    return [draw](Painter& painter, const Sprite& sprite, std::span<const Bone> bones) {
        (JellyShape(PullOf(bones)).*draw)(painter, sprite);
    };
}

// A ring of drops, flung as far as the drop bone has gone. They dwindle as they near the end of their flight.
PartShape Splash(int dropBone) {
    return [dropBone](Painter& painter, const Sprite& sprite, std::span<const Bone> bones) {
        constexpr std::array kReaches{1.0f,  0.62f, 0.88f, 0.7f,  1.06f, 0.55f, 0.94f,
                                      0.76f, 1.02f, 0.6f,  0.84f, 0.68f, 0.97f};
        const float distance = bones[dropBone].AppliedPosition().x;
        // The high power keeps the drops near full size until late: at 1.35 of the 1.5 reach they
        // still have about 0.72, and at 1.5 they are gone. The drop bone must not go further, as
        // the size would turn negative.
        const float size = 1 - std::pow(distance / DotAnatomy::kSplashReach, 12.0f);
        for (std::size_t i = 0; i < kReaches.size(); ++i) {
            // The reach also shifts the drop within its share of the circle, which breaks up the
            // even spacing: the first two drops fly at about 27.7 and 44.9 degrees.
            const float angle = 360.0f * (float(i) + kReaches[i]) / kReaches.size();
            DrawQuad(
                painter, sprite,
                MakeAffine(DirectionAt(angle) * distance * kReaches[i], angle, Vector2(size * kReaches[i])));
        }
    };
}

// A fan with a corner toward each pulled bone, too soft for its corners to show. A corner follows five bones
// a little each, so that the halo leans after a stretch and never folds.
std::shared_ptr<const WeightedMesh> BuildHaloMesh() {
    // These add up to 0.5 and the root holds the other 0.5, so each corner's weights come to 1. A
    // change to one has to be made up in the others.
    constexpr std::array kShares{0.05f, 0.12f, 0.16f, 0.12f, 0.05f};
    constexpr float kRootShare = 0.5f;

    auto mesh = std::make_shared<WeightedMesh>();
    for (int i = 0; i < kPulledBoneCount; ++i) {
        // Corner i follows bones i to i + 4 and points at the middle one. For i = 11 those are 11,
        // 0, 1, 2 and 3, and it points at 1.
        const Vector2 direction = DirectionOf(kRestPositions[(i + kShares.size() / 2) % kPulledBoneCount]);
        WeightedMesh::Vertex corner{
            direction * kHaloRadius, 0.5f + direction / 2.0f, {{kRootBone, kRootShare}}};
        for (int k = 0; k < std::ssize(kShares); ++k) {
            corner.weights.push_back({kFirstPulledBone + (i + k) % kPulledBoneCount, kShares[k]});
        }
        mesh->vertices.push_back(corner);
        // Index 12 is the centre of the fan, which is added only after the loop has placed corners
        // 0 to 11.
        for (const int vertex : {kPulledBoneCount, i, (i + 1) % kPulledBoneCount}) {
            mesh->triangles.push_back(static_cast<std::uint16_t>(vertex));
        }
    }
    mesh->vertices.push_back({Vector2(0), Vector2(0.5f), {{kRootBone, 1}}});
    return mesh;
}

DotAnatomy::Figure AddFigure(SkeletonData& data, const std::string& name, int parent) {
    DotAnatomy::Figure figure{};
    figure.bone = data.AddBone({name, parent});
    figure.markBone = data.AddBone({name + "_mark", figure.bone, {}, kMarkSpring});
    figure.dropBone = data.AddBone({name + "_drop", kRootBone});

    // The halo and the splash hang from the root, so the swelling of the figure's own bone does
    // not enlarge them.
    figure.haloSlot = data.AddSlot({name + "_halo", kRootBone, Color().Faded(kHaloOpacity), Blend::Additive});
    figure.splashSlot = data.AddSlot({name + "_splash", kRootBone});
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
    // The two turns cancel out, so the figures stand straight, yet a scale on the diagonal bone
    // works along axes turned by 45 degrees.
    anatomy.diagonalBone = data.AddBone({"diagonal", anatomy.bodyBone, {.rotation = 45}});
    const int upright = data.AddBone({"upright", anatomy.diagonalBone, {.rotation = -45}});
    anatomy.single = AddFigure(data, "single", upright);
    anatomy.pair = AddFigure(data, "pair", upright);
    return anatomy;
}

// The tint colours the halo and the drops, while the body and the mark get their look from the
// sprites that `art` names.
Skin BuildSkin(std::span<const DotColor> colors, const DotAnatomy::Figure& figure, std::string_view art,
               Color tint) {
    return {DotRig::SkinName(colors),
            {
                {.slot = figure.haloSlot,
                 .sprite = PieceArt("Dots/halo"),
                 .mesh = BuildHaloMesh(),
                 .color = tint},
                {.slot = figure.splashSlot,
                 .sprite = PieceArt("Dots/drop", tint),
                 .shape = Splash(figure.dropBone)},
                {.slot = figure.bodySlot,
                 .sprite = PieceArt(fmt::format("Dots/body_{}", art)),
                 .shape = Jelly(&JellyShape::DrawSkin)},
                {.slot = figure.markSlot,
                 .sprite = PieceArt(fmt::format("Dots/mark_{}", art)),
                 .shape = Jelly(&JellyShape::DrawInBody)},
                {.slot = figure.glossSlot,
                 .sprite = PieceArt("Dots/gloss"),
                 .shape = Jelly(&JellyShape::DrawInBody)},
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
        // BuildSkin gets a view of a temporary array, which lasts until the end of this statement,
        // so the skin must not hold on to it.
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
