// The handles by which a jelly dot is stretched: a move point is the group of bones that faces one direction.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_animation.h"

namespace strandix {

// One bone, and where it rests.
class SpinePoint {
public:
    SpinePoint(Bone& bone, std::string_view boneName);

    // With `insideCheck`, a point nearer to the dot's middle than the bone's rest position is ignored.
    void SetLocalPosition(Vector2 localPosition, bool insideCheck) const;
    void ResetLocalPosition() const { InternalSetLocalPosition(originPosition.x, originPosition.y); }

    std::string boneName;
    Ref<Bone> bone;
    Vector2 originPosition;
    bool ControlChildBone = false;

private:
    void InternalSetLocalPosition(float x, float y) const { bone->local.position = {x, y}; }

    float m_DistanceToCenter;
};

class SpineMovePoint {
public:
    using BoneNames = std::initializer_list<std::string_view>;

    // The side bones gather this far along the way to the point, and fan out by one of the two spacings.
    static constexpr float PercentDistanceToApex = 0.95f;
    static constexpr float ApexShiftDistanceL = 0.025f;
    static constexpr float ApexShiftDistanceH = 0.075f;

    // Bones that the skeleton lacks are skipped.
    SpineMovePoint(SkeletonAnimation& skeletonAnimation, std::string_view directionKey,
                   std::string_view center, BoneNames left, BoneNames right);

    // Pulls the bones to a point of the world. `invertPerpendicular` swaps the two sides.
    void SetPosition(Vector3 position, bool insideCheck, bool invertPerpendicular) const;
    void SetPosition(float x, float y, bool insideCheck, bool invertPerpendicular) const;
    void ResetPosition() const;

    std::string directionKey;
    std::optional<SpinePoint> pointCenter;
    std::vector<SpinePoint> pointsLeft;
    std::vector<SpinePoint> pointsRight;
    Ref<SceneObject> selfTransform;

private:
    void FanOut(const std::vector<SpinePoint>& points, Vector2 apex, Vector2 side, bool insideCheck) const;

    std::vector<SpinePoint> m_SpinePointList;
    float m_ApexShiftDistance;
};

}  // namespace strandix
