/*
 * Turns a world position into places for a group of skeleton bones, and puts them back to rest.
 * The constructor looks the bones up by name and records where each one stands, so it has to run
 * while the skeleton is unpulled. SetPosition then writes the bone positions directly, and
 * ResetPosition undoes that from the recorded places.
 */
#include "puzzle/pieces/dots/spine_move_point.h"

namespace strandix {

SpinePoint::SpinePoint(Bone& bone, std::string_view boneName)
    : boneName(boneName),
      bone(bone),
      originPosition(bone.local.position),
      m_DistanceToCenter(glm::length(originPosition)) {}

void SpinePoint::SetLocalPosition(Vector2 localPosition, bool insideCheck) const {
    // A refused bone keeps the place it last had, which need not be its rest position.
    if (insideCheck && glm::length(localPosition) < m_DistanceToCenter) return;
    InternalSetLocalPosition(localPosition.x, localPosition.y);
}

SpineMovePoint::SpineMovePoint(SkeletonAnimation& skeletonAnimation, std::string_view directionKey,
                               std::string_view center, BoneNames left, BoneNames right)
    : directionKey(directionKey),
      selfTransform(skeletonAnimation.Object()),
      m_ApexShiftDistance(left.size() > 1 || right.size() > 1 ? ApexShiftDistanceL : ApexShiftDistanceH) {
    // The list and the centre or side fields hold separate copies of a point, but both refer to
    // the same bone, so ResetPosition reaches everything that SetPosition moved.
    const auto enlist = [&](std::string_view name) -> std::optional<SpinePoint> {
        Bone* bone = name.empty() ? nullptr : skeletonAnimation.GetSkeleton().FindBone(name);
        if (!bone) return std::nullopt;
        return m_SpinePointList.emplace_back(*bone, name);
    };

    pointCenter = enlist(center);
    for (const std::string_view name : left) {
        if (const auto point = enlist(name)) pointsLeft.push_back(*point);
    }
    for (const std::string_view name : right) {
        if (const auto point = enlist(name)) pointsRight.push_back(*point);
    }
}

void SpineMovePoint::SetPosition(Vector3 position, bool insideCheck, bool invertPerpendicular) const {
    if (pointCenter) pointCenter->SetLocalPosition(selfTransform->ToLocal(position), insideCheck);

    const Vector2 origin = selfTransform->Position();
    const Vector2 reach = Vector2(position) - origin;
    const Vector2 apex = origin + reach * PercentDistanceToApex;
    const Vector2 left = Perpendicular(DirectionOf(invertPerpendicular ? -reach : reach));
    FanOut(pointsLeft, apex, left, insideCheck);
    FanOut(pointsRight, apex, -left, insideCheck);
}

void SpineMovePoint::SetPosition(float x, float y, bool insideCheck, bool invertPerpendicular) const {
    SetPosition({x, y, 0}, insideCheck, invertPerpendicular);
}

void SpineMovePoint::ResetPosition() const {
    for (const SpinePoint& point : m_SpinePointList) point.ResetLocalPosition();
}

void SpineMovePoint::FanOut(const std::vector<SpinePoint>& points, Vector2 apex, Vector2 side,
                            bool insideCheck) const {
    // The apex itself stays free: with a spacing of 0.025 the first bone stands 0.025 to the side
    // and the second 0.05, in world units.
    Vector2 place = apex;
    for (const SpinePoint& point : points) {
        place += side * m_ApexShiftDistance;
        point.SetLocalPosition(selfTransform->ToLocal({place, 0}), insideCheck);
    }
}

}  // namespace strandix
