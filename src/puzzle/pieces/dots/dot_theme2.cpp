/*
 * Animates a dot by shifting its bones along its own x axis and drawing a trail behind it. Drag
 * only turns the dot and shifts the bones; Move and Merge go through Travel, which slides the dot
 * to its target while the bones draw in. Meanwhile OnUpdate lets the tail of the trail chase the
 * dot. The animator is off while the bones are placed from here, and PlayState turns it on again.
 */
#include "puzzle/pieces/dots/dot_theme2.h"

#include <cmath>

#include "engine/time/frame_time.h"
#include "engine/time/tween.h"
#include "puzzle/levels/strandix_constants.h"

namespace strandix {
namespace {

constexpr Vector3 kFullScale{0.5f, 0.5f, 1};
constexpr Vector3 kFoldedTrail{0, 0.5f, 0.5f};
constexpr float kFirstCatchUpRate = 7;
constexpr float kTrailScalePerUnit = -2;
constexpr float kTrailThinningPerFrame = 0.01f;

constexpr int kMergingOrder = 5;
constexpr float kMergedScale = 0.8f;
constexpr float kMergeShrinkDuration = 0.4f;

// Turns about the origin from one point toward the other, while its distance from the origin changes evenly.
Vector3 SphericalLerp(Vector3 from, Vector3 to, float t) {
    // A long frame can push the share past 1: at a rate of 7, a frame of 0.15 seconds gives 1.05.
    if (t >= 1) return to;
    if (Vector2(from) == Vector2(0) || Vector2(to) == Vector2(0)) return Lerp(from, to, t);
    // The remainder picks the shorter way round: from 10 to 350 degrees it turns by -20, not 340.
    const float turn = std::remainder(AngleOf(to) - AngleOf(from), 360.0f);
    const float distance = Lerp(glm::length(Vector2(from)), glm::length(Vector2(to)), t);
    return {DirectionAt(AngleOf(from) + turn * t) * distance, Lerp(from.z, to.z, t)};
}

}  // namespace

void DotTheme2::OnCreate() {
    Dot::OnCreate();
    m_OriginalScale = kFullScale;
}

void DotTheme2::OnStart() {
    m_Trail->Object().SetLocalScale({0, 1, 1});
    // OffsetBones counts on these rest positions and moves nothing until they are recorded.
    for (const Ref<SceneObject>& bone : m_BonesSkin)
        m_BonesSkinLocalPosition.push_back(bone->LocalPosition());
}

void DotTheme2::OnUpdate() {
    // Travel starts head and tail at the same point, so a check in that first frame could find a
    // length of 0 and end the trail at once.
    if (m_SkipFrameUpadte) {
        m_SkipFrameUpadte = false;
        return;
    }
    if (!m_IsMoving) return;

    m_HeadOfTrailPosition = selfTransform->Position();
    const float length = Distance2D(m_HeadOfTrailPosition, m_TailOfTrailPosition);
    if (length == 0) {
        m_IsMoving = false;
        return;
    }
    // The rate grows with time, so the tail closes in faster the longer the move lasts.
    m_LerpMultiple += Time::DeltaTime();
    m_TailOfTrailPosition =
        SphericalLerp(m_TailOfTrailPosition, m_HeadOfTrailPosition, Time::DeltaTime() * m_LerpMultiple);
    m_Trail->Object().SetLocalScale({kTrailScalePerUnit * length, m_ScaleY, 1});
    m_ScaleY -= kTrailThinningPerFrame;
}

void DotTheme2::Init(const NodeData& /*nodeData*/) {
    Object().SetActive(true);
    // Merge leaves the dot shrunken and Shake leaves it in the selected material, so both are put
    // back for the next use.
    selfTransform->SetLocalScale(m_OriginalScale);
    m_DotStretch->Object().SetActive(false);
    m_DotAnimator->Play(HashAnimIdle1);
    m_DotBody->GetMaterial() = m_NormalMaterial;
    m_IsMoving = m_SkipFrameUpadte = false;
    OrderSortingOrder(kRestingOrder);
}

void DotTheme2::SetState(DotState state) {
    Dot::SetState(state);
    m_FreezeStateGameObject->SetActive(state == DotState::Freeze);
}

void DotTheme2::Appear() {
    // Otherwise the next update could overwrite the folded trail.
    m_IsMoving = false;
    m_Trail->Object().SetLocalScale(kFoldedTrail);
    m_DotAnimator->Play(HashAnimAppear);
}

void DotTheme2::Select(Vector3 position) {
    m_RootPosition = m_HeadOfTrailPosition = m_TailOfTrailPosition = position;
    Shake();
}

void DotTheme2::Shake() {
    PlayState(HashAnimIdle2);
    m_DotBody->GetMaterial() = m_SelectedMaterial;
}

void DotTheme2::Drag(Vector3 worldPosition, Vector3 startPosition, Vector3 endPosition) {
    m_DotAnimator->SetEnabled(false);
    m_OffsetX = Distance2D(startPosition, worldPosition);
    OffsetBones(m_OffsetX);
    TurnAlong(startPosition, endPosition);
}

void DotTheme2::Move(Vector3 targetPosition, Vector3 dotStartPosition, Vector3 dotEndPosition) {
    Travel(targetPosition, dotStartPosition, dotEndPosition, HashAnimShaky);
}

void DotTheme2::Merge(Vector3 targetPosition, Vector3 dotStartPosition, Vector3 dotEndPosition) {
    Travel(targetPosition, dotStartPosition, dotEndPosition, HashAnimIdle1);
    // Below the resting order, so the arriving dot passes under one at rest.
    OrderSortingOrder(kMergingOrder);
    Tweens::Scale(*selfTransform, m_OriginalScale * kMergedScale, kMergeShrinkDuration);
}

void DotTheme2::Merge() {
    PlayState(HashAnimZoom);
}

void DotTheme2::OrderSortingOrder(int sortingOrder) {
    m_DotBody->sortingOrder = sortingOrder;
    m_Trail->sortingOrder = sortingOrder - 1;
}

void DotTheme2::Travel(Vector3 target, Vector3 start, Vector3 end, NameHash stateOnArrival) {
    m_IsMoving = m_SkipFrameUpadte = true;
    m_StarPosition = start;
    m_EndPosition = end;
    m_DotAnimator->SetEnabled(false);
    m_ScaleY = 1;
    m_LerpMultiple = kFirstCatchUpRate;
    TurnAlong(start, end);

    const Vector3 here = selfTransform->Position();
    m_RootPosition = target;
    m_HeadOfTrailPosition = m_TailOfTrailPosition = Vector2(here) == Vector2(target) ? target : here;
    // A dot still at the start of its line begins with its bones shifted by the distance to the
    // far end. Elsewhere the offset of the last drag carries on.
    if (Vector2(here) == Vector2(start)) m_OffsetX = Distance2D(here, end);

    constexpr float kDuration = StrandixConstants::DotMoveDuration;
    Tween drawIn =
        Tweens::Float(Object(), m_OffsetX, 0, kDuration, [this](float offset) { OffsetBones(offset); });
    drawIn.OnComplete([this, stateOnArrival] {
        PlayState(stateOnArrival);
        m_Trail->Object().SetLocalScale(kFoldedTrail);
    });
    // Both tweens start at 0 and last equally long, so the bones are back at rest when the dot
    // arrives.
    Tweens::NewSequence(Object())
        .Insert(0, Tweens::Move(*selfTransform, target, kDuration))
        .Insert(0, drawIn);
}

void DotTheme2::PlayState(NameHash state) {
    m_DotAnimator->SetEnabled(true);
    m_DotAnimator->Play(state);
}

void DotTheme2::TurnAlong(Vector3 start, Vector3 end) {
    const Vector2 direction = end - start;
    // Covers the full circle: a direction of (1, 1) gives 45, and (1, -1) gives 180 + 135 = 315.
    const float angle =
        start.y < end.y ? AngleBetween({1, 0}, direction) : 180 + AngleBetween({-1, 0}, direction);
    selfTransform->SetRotation(RotationZ(angle));
}

void DotTheme2::OffsetBones(float offset) {
    for (std::size_t i = 0; i < m_BonesSkinLocalPosition.size(); ++i) {
        // Adding to the rest position, not the current one, keeps repeated calls from piling up,
        // and an offset of 0 restores the shape.
        m_BonesSkin[i]->SetLocalPosition(m_BonesSkinLocalPosition[i] + Vector3(offset, 0, 0));
    }
}

}  // namespace strandix
