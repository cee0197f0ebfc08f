/*
 * Each late update advances the track, then hands its pose and the object's own movement since the
 * last frame to the skeleton. The track goes first so that the springs react to this frame's pose.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/time/frame_time.h"

namespace strandix {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : m_Skeleton(std::move(data)), m_Track(m_Skeleton.Data()) {}

void SkeletonAnimation::OnLateUpdate() {
    const float deltaTime = Time::DeltaTime() * timeScale;
    m_Track.Advance(deltaTime);
    m_Skeleton.Update(m_Track.Pose(), TakeDrift(), deltaTime);
}

Affine SkeletonAnimation::TakeDrift() {
    const Vector3 position = Object().Position();
    const Quaternion rotation = Object().Rotation();

    Affine drift(1);
    // The first frame after enabling has nothing to compare with and reports no drift, so the
    // springs do not jerk.
    if (m_HasLastPose && (position != m_LastPosition || rotation != m_LastRotation)) {
        // Moving from x 2 to x 5 gives 2 at an inheritance of 1, and 5, which means no drift, at
        // 0.
        const Vector3 leftBehind = position + (m_LastPosition - position) * Vector3(positionInheritance, 0);
        const float turn = AngleZ(glm::inverse(rotation) * m_LastRotation) * rotationInheritance;
        drift = MakeAffine(Object().ToLocal(leftBehind), turn, Vector2(1));
    }
    m_HasLastPose = true;
    m_LastPosition = position;
    m_LastRotation = rotation;
    return drift;
}

}  // namespace strandix
