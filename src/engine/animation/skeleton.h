// One posed instance of a skeleton: where its bones are and what its slots show.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_track.h"
#include "engine/animation/skeleton_data.h"
#include "engine/core/ref.h"
#include "engine/graphics/painter.h"

namespace strandix {

class Bone : public Trackable {
public:
    const std::string& Name() const { return m_Data->name; }
    // Where it ended up in the skeleton's space, after animation and springs.
    Vector2 AppliedPosition() const { return m_Applied[2]; }

    // The game may write this; it stays until it is written again or reset.
    BonePose local;

private:
    friend class Skeleton;

    const BoneData* m_Data = nullptr;
    Affine m_Applied{1};
    Affine m_InverseSetup{1};
    // From the setup pose to the applied one.
    Affine m_Deformation{1};

    Vector2 m_SpringTarget{0};
    Vector2 m_Lag{0};
    Vector2 m_LagVelocity{0};
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *m_Data; }
    std::span<Bone> Bones() { return m_Bones; }
    Bone* FindBone(std::string_view name);

    const Skin& GetSkin() const { return m_Skin; }
    // Slots that the new skin has no part for go on showing what they did.
    void SetSkin(Skin skin);
    // Shows the skin's parts in the slots, in place of whatever they showed.
    void SetSlotsToSetupPose();
    // Bones and slots alike, with the springs at rest.
    void SetToSetupPose();

    // Lays the animation over the bones and lets the springs run. `drift` says where a point that was at rest
    // in the world last frame has got to in the skeleton's space.
    void Update(const AnimatedPose& pose, const Affine& drift, float deltaTime);
    // Brings the applied positions up to date at once, without moving time on.
    void UpdateAppliedTransforms();

    void Draw(Painter& painter) const;

private:
    void ShowSkinParts();
    void Place(std::size_t index);
    static void AddLag(Bone& bone);
    static void RunSpring(Bone& bone, const Affine& drift, float deltaTime);
    void DrawMesh(Painter& painter, const Sprite& sprite, const WeightedMesh& mesh) const;

    std::shared_ptr<const SkeletonData> m_Data;
    std::vector<Bone> m_Bones;
    Skin m_Skin;
    std::vector<SkinPart> m_SlotParts;
    AnimatedPose m_Pose;
    mutable std::vector<MeshVertex> m_Deformed;
};

}  // namespace strandix
