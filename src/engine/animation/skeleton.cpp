/*
 * Works out where each bone is and draws the slots on top of them. For each bone in turn, Place
 * combines the game's local pose, the animation and the parent, RunSpring updates the lag behind
 * that place, and AddLag shifts the bone by it and derives the matrix that meshes need. Update
 * does all three, while UpdateAppliedTransforms leaves the springs' state alone. Draw reads the
 * results, so one of the two has to run after a change to a bone's local pose.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace strandix {
namespace {

Affine Inverse(const Affine& affine) {
    const glm::mat2 linear = glm::inverse(glm::mat2(affine));
    // The inverse of Lx + t is L⁻¹x − L⁻¹t, so the translation is negated and passed through the
    // inverted linear part.
    return {linear[0], linear[1], linear * -affine[2]};
}

// Follows `lag` while it is small, and eases toward the length `limit` as it grows.
Vector2 SoftLimited(Vector2 lag, float limit) {
    const float length = glm::length(lag);
    // With a limit of 2, a lag of 2 comes out as 1.52 and one of 4 as 1.93. The test also keeps a
    // zero length or limit out of the divisions.
    return length > 0 && limit > 0 ? lag * (limit * std::tanh(length / limit) / length) : Vector2(0);
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : m_Data(std::move(data)), m_Bones(m_Data->bones.size()), m_Pose(AnimationTrack(*m_Data).Pose()) {
    for (std::size_t i = 0; i < m_Bones.size(); ++i) m_Bones[i].m_Data = &m_Data->bones[i];
    SetToSetupPose();
    // The inverses can only be taken once the setup pose is applied. The deformations computed up
    // to then used an identity inverse, hence the second pass below.
    for (Bone& bone : m_Bones) bone.m_InverseSetup = Inverse(bone.m_Applied);
    UpdateAppliedTransforms();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const auto found = std::ranges::find(m_Bones, name, &Bone::Name);
    return found == m_Bones.end() ? nullptr : &*found;
}

void Skeleton::SetSkin(Skin skin) {
    m_Skin = std::move(skin);
    ShowSkinParts();
}

void Skeleton::SetSlotsToSetupPose() {
    // Clears every slot first, so slots that the skin does not fill end up empty.
    m_SlotParts.assign(m_Data->slots.size(), SkinPart());
    ShowSkinParts();
}

void Skeleton::ShowSkinParts() {
    // When two parts name the same slot the later one wins, and a slot number out of range throws.
    for (const SkinPart& part : m_Skin.parts) m_SlotParts.at(part.slot) = part;
}

void Skeleton::SetToSetupPose() {
    for (Bone& bone : m_Bones) {
        bone.local = bone.m_Data->setup;
        bone.m_Lag = bone.m_LagVelocity = Vector2(0);
    }
    UpdateAppliedTransforms();
    // Starting each target at the bone's present place keeps the next RunSpring from taking the
    // reset for a movement and kicking the spring.
    for (Bone& bone : m_Bones) bone.m_SpringTarget = bone.AppliedPosition();
    SetSlotsToSetupPose();
}

void Skeleton::Update(const AnimatedPose& pose, const Affine& drift, float deltaTime) {
    m_Pose = pose;
    // Going by index finishes each parent, lag included, before its children are placed, so a
    // parent's swing carries them along.
    for (std::size_t i = 0; i < m_Bones.size(); ++i) {
        Place(i);
        if (m_Bones[i].m_Data->spring) RunSpring(m_Bones[i], drift, deltaTime);
        AddLag(m_Bones[i]);
    }
}

void Skeleton::UpdateAppliedTransforms() {
    for (std::size_t i = 0; i < m_Bones.size(); ++i) {
        Place(i);
        AddLag(m_Bones[i]);
    }
}

// Where the bone would be without its spring.
void Skeleton::Place(std::size_t index) {
    Bone& bone = m_Bones[index];
    const BonePose& animated = m_Pose.bones[index];
    bone.m_Applied = MakeAffine(bone.local.position + animated.position,
                                bone.local.rotation + animated.rotation, bone.local.scale * animated.scale);
    if (const int parent = bone.m_Data->parent; parent != BoneData::kNoParent) {
        bone.m_Applied = Combine(m_Bones.at(parent).m_Applied, bone.m_Applied);
    }
}

void Skeleton::AddLag(Bone& bone) {
    if (const auto& spring = bone.m_Data->spring)
        bone.m_Applied[2] += SoftLimited(bone.m_Lag, spring->maxLag);
    // Undoes the setup pose and then applies the current one, so it can be used directly on
    // vertices stored in setup space.
    bone.m_Deformation = Combine(bone.m_Applied, bone.m_InverseSetup);
}

void Skeleton::RunSpring(Bone& bone, const Affine& drift, float deltaTime) {
    constexpr float kLongestStep = 1.0f / 240;
    constexpr float kLongestFrame = 1;
    constexpr float kAtRest = 1e-5f;
    // Past this many times its limit a lag shows no difference, and would only take longer to run out.
    constexpr float kMostOverLimit = 2;

    const BoneSpring& spring = *bone.m_Data->spring;
    Vector2& lag = bone.m_Lag;
    Vector2& velocity = bone.m_LagVelocity;

    // Read before AddLag, so it holds the parents' lag but not the bone's own.
    const Vector2 target = bone.AppliedPosition();
    // The lag takes the opposite of the movement: if the target moves 1 to the right at an inertia
    // of 1, the lag changes by -1 and the bone at first stays where it was.
    lag -= (target - bone.m_SpringTarget) * spring.poseInertia;
    lag += (drift * Vector3(target, 1) - target) * spring.movementInertia;
    bone.m_SpringTarget = target;

    const float length = glm::length(lag);
    // Speed counts too, since a swinging bone passes through zero lag at full speed and must not
    // be stopped there.
    if (length + glm::length(velocity) < kAtRest) {
        lag = velocity = Vector2(0);
        return;
    }
    if (length > kMostOverLimit * spring.maxLag) lag *= kMostOverLimit * spring.maxLag / length;

    const float omega = 2 * std::numbers::pi_v<float> * spring.frequency;
    // Cuts a frame into steps of at most 1/240 second, about four for a frame of 1/60, so that
    // stiff springs stay stable and the swing depends little on the frame rate.
    for (float left = std::min(deltaTime, kLongestFrame); left > 0; left -= kLongestStep) {
        const float step = std::min(left, kLongestStep);
        // The velocity is updated first and the lag then uses the new value; the other order would
        // feed energy into the swing.
        velocity -= (lag * omega + velocity * (2 * spring.damping)) * (omega * step);
        lag += velocity * step;
    }
}

void Skeleton::Draw(Painter& painter) const {
    for (std::size_t i = 0; i < m_SlotParts.size(); ++i) {
        const SkinPart& part = m_SlotParts[i];
        const SlotData& slot = m_Data->slots[i];
        const Color tint = (slot.color * part.color).Faded(m_Pose.slotAlphas[i]);
        if (tint.a <= 0) continue;

        painter.SetTint(tint, slot.blend);
        // A mesh takes precedence over a shape, and its slot draws no caption.
        if (part.sprite && part.mesh) {
            DrawMesh(painter, *part.sprite, *part.mesh);
            continue;
        }
        painter.SetLocalPlacement(m_Bones.at(slot.bone).m_Applied);
        if (part.sprite && part.shape) {
            part.shape(painter, *part.sprite, m_Bones);
        } else if (part.sprite) {
            painter.DrawSprite(*part.sprite);
        }
        if (!part.caption.empty()) painter.DrawText(part.caption, part.captionStyle);
    }
}

void Skeleton::DrawMesh(Painter& painter, const Sprite& sprite, const WeightedMesh& mesh) const {
    m_Deformed.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const WeightedMesh::Vertex& vertex = mesh.vertices[i];
        Vector2 position(0);
        for (const auto& [bone, weight] : vertex.weights) {
            const Affine& deform = m_Bones[bone].m_Deformation;
            // Blends the places that each bone would move the vertex to: with two weights of 0.5,
            // one bone moved by 2 and the other still, the vertex moves by 1.
            position += (deform[0] * vertex.position.x + deform[1] * vertex.position.y + deform[2]) * weight;
        }
        m_Deformed[i] = {position, vertex.uv};
    }
    // The vertices are already in the skeleton's space, so placing them by the slot's bone would
    // move them twice.
    painter.SetLocalPlacement(Affine(1));
    painter.DrawMesh(sprite, m_Deformed, mesh.triangles);
}

}  // namespace strandix
