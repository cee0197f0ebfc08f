#include "puzzle/pieces/dots/dot_theme3.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "common/easing/action_ease_interval.h"
#include "common/time/yield_delay.h"
#include "engine/core/log.h"
#include "engine/time/frame_time.h"
#include "puzzle/levels/strandix_constants.h"
#include "puzzle/pieces/dots/dot_rig.h"

namespace strandix {
namespace {

constexpr float kWobbleMix = 0.1f;
constexpr float kAppearDuration = 0.5f;

// A drag bends the dot from the first distance on, and no further than the second.
constexpr float kShortestBend = 0.2f;
constexpr float kLongestBend = 2;
// A line that rises or falls less than this is level.
constexpr float kLevelTolerance = 0.1f;

// Shares of the line's length.
constexpr float kWeakestRecoil = 0.2f;
constexpr float kStrongestRecoil = 1.2f;
constexpr float kRecoilDuration = 0.2f;

constexpr float kMergeStretchDuration = 0.1f;
constexpr float kMergeSlideDuration = 0.3f;

// Dots that share a node shrink and sit on a small circle, the top one at the lower left.
constexpr float kSharedScale = 0.74f;
constexpr float kSharedRadius = 0.25f;
constexpr float kFirstSharedAngle = 200;
// The way that they have left to go decays at this rate a second, until it is too short to see.
constexpr float kStepAsideRate = 12;
constexpr float kInPlace = 1e-4f;

Vector2 SharedOffset(int place, int dotCount) {
    if (dotCount < 2) return Vector2(0);
    return DirectionAt(kFirstSharedAngle + 360.0f * float(place) / float(dotCount)) * kSharedRadius;
}

}  // namespace

void DotTheme3::OnStart() {
    const auto add = [this](std::string_view key, std::string_view center, SpineMovePoint::BoneNames left,
                            SpineMovePoint::BoneNames right) {
        m_SpinePoints.try_emplace(key, *m_SkeletonAnimation, key, center, left, right);
    };
    add(k_Up, "up_0", {"up_1"}, {"up_2"});
    add(k_Down, "down_0", {"down_1"}, {"down_2"});
    add(k_Left, "left_0", {"left_1"}, {"left_2"});
    add(k_Right, "right_0", {"right_1"}, {"right_2"});
    add(k_UpperLeft, "", {"left_2", "left_0"}, {"up_1", "up_0"});
    add(k_UpperRight, "", {"up_2", "up_0"}, {"right_1", "right_0"});
    add(k_LowerLeft, "", {"down_2", "down_0"}, {"left_1", "left_0"});
    add(k_LowerRight, "", {"right_2", "right_0"}, {"down_1", "down_0"});

    AnimationTrack& track = m_SkeletonAnimation->Track();
    track.SetDefaultMix(0);
    track.SetMix(DotRig::kIdle, DotRig::kWobble, kWobbleMix);
    track.SetMix(DotRig::kWobble, DotRig::kWobble, kWobbleMix);
    track.SetMix(DotRig::kWobble, DotRig::kIdle, kWobbleMix);
}

void DotTheme3::OnUpdate() {
    SceneObject& look = m_SkeletonAnimation->Object();
    const Vector3 position(m_SharedOffset, 0);
    const Vector3 scale(m_SharedScale, m_SharedScale, 1);
    if (glm::distance(look.LocalPosition(), position) + glm::distance(look.LocalScale(), scale) < kInPlace)
        return;

    const float step = 1 - std::exp(-kStepAsideRate * Time::DeltaTime());
    look.SetLocalPosition(Lerp(look.LocalPosition(), position, step));
    look.SetLocalScale(Lerp(look.LocalScale(), scale, step));
}

// Hiding ends the routines, so what they were waiting to do is done now.
void DotTheme3::OnDisable() {
    if (m_Appearing) SetInteractable(true);
    InternalResetAllBone();
}

void DotTheme3::Init(const NodeData& nodeData) {
    Dress(nodeData.colors);
}

void DotTheme3::Init(DotColor dotColor) {
    Dress({dotColor});
}

void DotTheme3::Dress(std::vector<DotColor> colors) {
    Object().SetActive(true);
    dotColors = std::move(colors);
    m_SkeletonAnimation->timeScale = 1;
    SetPhysics(false);
    m_SkeletonAnimation->GetSkeleton().SetToSetupPose();
    ApplyDotSkin(dotColors);
    OrderSortingOrder(kRestingOrder);
}

void DotTheme3::ApplyDotSkin(const std::vector<DotColor>& colors) {
    if (colors.empty()) return;

    Skeleton& skeleton = m_SkeletonAnimation->GetSkeleton();
    const std::string name = DotRig::SkinName(colors);
    m_WearsPair = name.starts_with(DotRig::kPairSkins);
    Skin skin{.name = "dot_spine"};
    if (const Skin* parts = skeleton.Data().FindSkin(name)) skin.AddSkin(*parts);
    skeleton.SetSkin(std::move(skin));
    skeleton.SetSlotsToSetupPose();
}

void DotTheme3::ApplyDotSkin(DotColor color) {
    ApplyDotSkin(std::vector{color});
}

void DotTheme3::Appear() {
    m_Travel.Kill();
    // The jump from one portal to another is no movement for the jelly to lag behind.
    SetPhysics(false);
    m_SkeletonAnimation->GetSkeleton().SetToSetupPose();
    PlayThenIdle(DotRig::kAppear);

    // On a hidden board no routine would run to end the wait.
    SetInteractable(!Object().IsActiveInHierarchy());
    m_Appearing = StartRoutine(DelayEnableInteractableAfterAppear(kAppearDuration));
}

Routine DotTheme3::DelayEnableInteractableAfterAppear(float delay) {
    co_await YieldDelay::Wait(delay);
    SetInteractable(true);
}

void DotTheme3::Select(Vector3 /*position*/) {
    Shake();
}

void DotTheme3::Shake() {
    PlayThenIdle(DotRig::kWobble);
}

void DotTheme3::Drag(Vector3 projectedPosition, Vector3 startPosition, Vector3 endPosition) {
    const float distance = Distance2D(startPosition, projectedPosition);
    if (distance < kShortestBend) return;

    SetPhysics(true);
    m_SkeletonAnimation->Track().Play(DotRig::kStand, Playback::Loop);
    if (distance >= kLongestBend) {
        const Vector2 line = endPosition - startPosition;
        const float reach = std::min(glm::length(line), kLongestBend);
        projectedPosition = {Vector2(startPosition) + DirectionOf(line) * reach, 0};
    }
    InternalDrag(projectedPosition, startPosition, endPosition);
}

void DotTheme3::Backward(Vector3 projectedPosition, Vector3 startPosition, Vector3 endPosition) {
    const float pull = Distance2D(startPosition, projectedPosition);
    const float ratio = pull / Distance2D(startPosition, endPosition);
    if (pull == 0 || ratio < kWeakestRecoil) {
        // Even a small pull may have bent it.
        InternalResetAllBone();
        Shake();
        return;
    }

    SetPhysics(true);
    m_SkeletonAnimation->Track().Play(DotRig::kStand, Playback::Loop);
    const float force = std::clamp(ratio, 0.0f, kStrongestRecoil);
    Log::Info("Backward force {} - {}", ratio, force);

    const Facing facing = Face(startPosition, endPosition);
    Log::Info("StretchDirection.{} {}", m_Direction == StretchDirection::Up ? "Up" : "Down", facing.angle);
    Bend(facing.key, {Lerp<Vector2>(endPosition, startPosition, force), 0}, true);
    StartRoutine(DelayInternalResetAllBone(kRecoilDuration));
}

Routine DotTheme3::DelayInternalResetAllBone(float delay) {
    co_await YieldDelay::Wait(delay);
    InternalResetAllBone();
}

void DotTheme3::Move(Vector3 targetPosition, Vector3 /*dotStartPosition*/, Vector3 /*dotEndPosition*/) {
    SetPhysics(true);
    InternalResetAllBone();
    m_Travel.Kill();
    m_Travel = Tweens::Move(*selfTransform, targetPosition, StrandixConstants::DotMoveDuration);
    m_Travel.OnComplete([this] { Shake(); });
}

void DotTheme3::Merge(Vector3 targetPosition, Vector3 dotStartPosition, Vector3 dotEndPosition) {
    m_Travel.Kill();
    ShareNode(0, 1);
    m_SkeletonAnimation->Track().Play(DotRig::kStand, Playback::Once);
    SetPhysics(false);
    InternalResetAllBone();
    selfTransform->SetPosition(dotStartPosition);
    StartRoutine(AwaitMerge(targetPosition, dotStartPosition, dotEndPosition));
}

Routine DotTheme3::AwaitMerge(Vector3 targetPosition, Vector3 startPosition, Vector3 endPosition) {
    ActionEaseInterval interval;
    interval.duration = kMergeStretchDuration;
    const auto nextPoint = [&] {
        return Lerp(startPosition, endPosition, Clamp01(interval.Step(Time::DeltaTime())));
    };

    while (!interval.IsFinished()) {
        InternalDrag(nextPoint(), startPosition, endPosition);
        co_await WaitFor::NextFrame();
    }

    interval.Reset();
    interval.duration = kMergeSlideDuration;
    while (!interval.IsFinished()) {
        selfTransform->SetPosition(nextPoint());
        Drag(targetPosition, startPosition, endPosition);
        co_await WaitFor::NextFrame();
    }
    // On a long line the dot has overtaken the point it was bent to, which would stick out as a tail.
    InternalResetAllBone();
}

void DotTheme3::Merge() {
    OrderSortingOrder(kResolvingOrder);
    m_SkeletonAnimation->Track().Play(DotRig::kCollect, Playback::Once);
}

void DotTheme3::Split() {
    SetPhysics(false);
    m_SkeletonAnimation->GetSkeleton().SetToSetupPose();
    OrderSortingOrder(kResolvingOrder);
    m_SkeletonAnimation->Track().Play(DotRig::kSplit, Playback::Once);
    // A dot that came out of the split lives on. The pair has burst, and must not show again.
    if (!m_WearsPair) m_SkeletonAnimation->Track().Queue(DotRig::kIdle, Playback::Loop);
}

void DotTheme3::ShareNode(int place, int dotCount) {
    m_SharedOffset = SharedOffset(place, dotCount);
    m_SharedScale = dotCount > 1 ? kSharedScale : 1;
    // The top dot covers the node's middle, so it keeps the presses that land there.
    m_Collider->centre = place == 0 ? Vector2(0) : m_SharedOffset;
}

void DotTheme3::OrderSortingOrder(int sortingOrder) {
    m_SkeletonAnimation->sortingOrder = sortingOrder;
}

void DotTheme3::OrderSortingLayer(std::string_view layerName) {
    m_SkeletonAnimation->SetSortingLayer(layerName);
}

void DotTheme3::SetInteractable(bool value) {
    std::exchange(m_Appearing, {}).Stop();
    m_Collider->SetEnabled(value);
}

void DotTheme3::SetPhysics(bool on) {
    m_SkeletonAnimation->positionInheritance = Vector2(on ? 1 : 0);
    m_SkeletonAnimation->rotationInheritance = on ? 1 : 0;
}

void DotTheme3::PlayThenIdle(std::string_view animation) {
    m_SkeletonAnimation->Track().Play(animation, Playback::Once);
    m_SkeletonAnimation->Track().Queue(DotRig::kIdle, Playback::Loop);
}

// The move point that faces the end of the line. Its sector is 45 degrees wide.
DotTheme3::Facing DotTheme3::Face(Vector3 startPosition, Vector3 endPosition) {
    constexpr std::array kSectorEnds{22.5f, 67.5f, 112.5f, 157.5f};
    constexpr std::array kUpward{k_Left, k_UpperLeft, k_Up, k_UpperRight, k_Right};
    constexpr std::array kDownward{k_Right, k_LowerRight, k_Down, k_LowerLeft, k_Left};

    const float rise = endPosition.y - startPosition.y;
    if (std::abs(rise) >= kLevelTolerance || m_Direction != StretchDirection::None) {
        m_Direction = rise > 0 ? StretchDirection::Up : StretchDirection::Down;
    }
    const bool upward = m_Direction == StretchDirection::Up;
    const float angle = AngleBetween({upward ? 1 : -1, 0}, startPosition - endPosition);
    const auto sector = std::ranges::lower_bound(kSectorEnds, angle) - kSectorEnds.begin();
    return {(upward ? kUpward : kDownward)[sector], angle};
}

// Neighbouring move points share bones, so the chosen one is set last.
void DotTheme3::Bend(std::string_view key, Vector3 position, bool invertPerpendicular) {
    for (const auto& [otherKey, point] : m_SpinePoints) {
        if (otherKey != key) point.ResetPosition();
    }
    if (const auto chosen = m_SpinePoints.find(key); chosen != m_SpinePoints.end()) {
        chosen->second.SetPosition(position, true, invertPerpendicular);
    }
}

void DotTheme3::InternalDrag(Vector3 projectedPosition, Vector3 startPosition, Vector3 endPosition) {
    Bend(Face(startPosition, endPosition).key, projectedPosition, false);
}

void DotTheme3::InternalResetAllBone() {
    for (const auto& [key, point] : m_SpinePoints) point.ResetPosition();
}

}  // namespace strandix
