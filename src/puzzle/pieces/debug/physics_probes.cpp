/*
 * Logs the names of a skeleton's bones, sets one named bone to either of two fixed local
 * positions, and pushes a body. OnStart fetches the component through which both bone moves reach
 * the skeleton, so it has to run before them.
 */
#include "puzzle/pieces/debug/physics_probes.h"

#include <string_view>

#include "engine/core/log.h"

namespace strandix {
namespace {

constexpr std::string_view kProbedBone = "bone2";
constexpr Vector2 kFarPosition{-3, 0};
constexpr Vector2 kNearPosition{-0.4f, 0};
constexpr Vector2 kPush{10, 10};

void Place(Skeleton& skeleton, Bone& bone, Vector2 position) {
    bone.local.position = position;
    skeleton.UpdateAppliedTransforms();
}

}  // namespace

void NodePhysic::OnStart() {
    m_SkeletonAnimation = Object().Get<SkeletonAnimation>();
    for (const Bone& bone : m_SkeletonAnimation->GetSkeleton().Bones()) Log::Info("Bone {}", bone.Name());
}

void NodePhysic::MoveBone() {
    Skeleton& skeleton = m_SkeletonAnimation->GetSkeleton();
    for (Bone& bone : skeleton.Bones()) {
        // The whole name must match, and a skeleton without such a bone is left as it was.
        if (bone.Name() != kProbedBone) continue;
        Log::Info("Bone position {} : {} ", bone.local.position.x, bone.local.position.y);
        Place(skeleton, bone, kFarPosition);
    }
}

void NodePhysic::MoveBone2() {
    Skeleton& skeleton = m_SkeletonAnimation->GetSkeleton();
    for (Bone& bone : skeleton.Bones()) {
        if (bone.Name() == kProbedBone) Place(skeleton, bone, kNearPosition);
    }
}

void TestDot::_TestDot() {
    _rootBone->AddForce(kPush);
}

}  // namespace strandix
