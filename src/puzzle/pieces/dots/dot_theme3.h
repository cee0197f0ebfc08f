// The dot that the game shows: a blob of jelly on a skeleton. It stretches toward the finger by pulling the
// bones that face the target, springs back, slides into matches, and wobbles when it is touched.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/box_collider.h"
#include "engine/time/tween.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/dots/spine_move_point.h"

namespace strandix {

class DotTheme3 : public Dot {
public:
    using SpinePoint = strandix::SpinePoint;
    using SpineMovePoint = strandix::SpineMovePoint;

    static constexpr std::string_view k_Up = "up";
    static constexpr std::string_view k_Down = "down";
    static constexpr std::string_view k_Left = "left";
    static constexpr std::string_view k_Right = "right";
    static constexpr std::string_view k_UpperLeft = "trai_tren";
    static constexpr std::string_view k_UpperRight = "phai_tren";
    static constexpr std::string_view k_LowerLeft = "trai_duoi";
    static constexpr std::string_view k_LowerRight = "phai_duoi";

    void Init(const NodeData& nodeData) override;
    void Init(DotColor dotColor) override;
    // These change the look alone, not `dotColors`.
    void ApplyDotSkin(const std::vector<DotColor>& colors);
    void ApplyDotSkin(DotColor color);

    // Ends a move that is under way, so a dot that was just put somewhere stays there.
    void Appear() override;
    void Select(Vector3 position) override;
    void Drag(Vector3 projectedPosition, Vector3 startPosition, Vector3 endPosition) override;
    void Move(Vector3 targetPosition, Vector3 dotStartPosition, Vector3 dotEndPosition) override;
    void Backward(Vector3 projectedPosition, Vector3 startPosition, Vector3 endPosition) override;
    void Merge(Vector3 targetPosition, Vector3 dotStartPosition, Vector3 dotEndPosition) override;
    void Shake() override;
    void Merge() override;
    void Split() override;
    void ShareNode(int place, int dotCount) override;

    int SortingOrder() const override { return m_SkeletonAnimation->sortingOrder; }
    void OrderSortingOrder(int sortingOrder) override;
    void OrderSortingLayer(std::string_view layerName) override;

    std::string GetKey() const override { return "dot_spine"; }
    bool IsInteractable() const override { return m_Collider->IsEnabled(); }
    // Has the last word over the wait that follows Appear.
    void SetInteractable(bool value) override;

    Ref<BoxCollider> m_Collider;
    // On a child object, which steps aside when the node is shared.
    Ref<SkeletonAnimation> m_SkeletonAnimation;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Facing {
        std::string_view key;
        float angle;
    };

    void Dress(std::vector<DotColor> colors);
    void SetPhysics(bool on);
    void PlayThenIdle(std::string_view animation);

    Facing Face(Vector3 startPosition, Vector3 endPosition);
    void Bend(std::string_view key, Vector3 position, bool invertPerpendicular);
    void InternalDrag(Vector3 projectedPosition, Vector3 startPosition, Vector3 endPosition);
    void InternalResetAllBone();

    Routine DelayEnableInteractableAfterAppear(float delay);
    Routine DelayInternalResetAllBone(float delay);
    Routine AwaitMerge(Vector3 targetPosition, Vector3 startPosition, Vector3 endPosition);

    std::map<std::string_view, SpineMovePoint> m_SpinePoints;
    bool m_WearsPair = false;
    Tween m_Travel;
    // Empty unless presses are refused for the sake of Appear.
    RoutineHandle m_Appearing;
    // Where the look is heading, and at what size, to make room on a shared node.
    Vector2 m_SharedOffset{0};
    float m_SharedScale = 1;
};

}  // namespace strandix
