// Shows a skeleton on a scene object, and runs its animation track and springs every frame.
#pragma once

#include <memory>

#include "engine/animation/animation_track.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/renderer.h"

namespace strandix {

class SkeletonAnimation : public Renderer {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    Skeleton& GetSkeleton() { return m_Skeleton; }
    AnimationTrack& Track() { return m_Track; }

    void Draw(Painter& painter) const override { m_Skeleton.Draw(painter); }

    float timeScale = 1;
    // How much of the object's own movement and turning the springs feel.
    Vector2 positionInheritance{0};
    float rotationInheritance = 0;

protected:
    void OnEnable() override { m_HasLastPose = false; }
    void OnLateUpdate() override;

private:
    Affine TakeDrift();

    Skeleton m_Skeleton;
    AnimationTrack m_Track;
    bool m_HasLastPose = false;
    Vector3 m_LastPosition{0};
    Quaternion m_LastRotation = kNoRotation;
};

}  // namespace strandix
