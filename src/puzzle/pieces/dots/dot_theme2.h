// A sprite dot with a chain of bones, an animator and a trail. It turns to face where it is going, and
// reaches out along its own x axis. The game does not use it.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "puzzle/pieces/dots/dot.h"

namespace strandix {

class DotTheme2 : public Dot {
public:
    static constexpr NameHash HashAnimIdle1 = HashName("Idle_1");
    static constexpr NameHash HashAnimIdle2 = HashName("Idle_2");
    static constexpr NameHash HashAnimShaky = HashName("Shaky");
    static constexpr NameHash HashAnimZoom = HashName("Zoom");
    static constexpr NameHash HashAnimAppear = HashName("Appear");

    using Dot::Init;
    // Does not take the record's colours.
    void Init(const NodeData& nodeData) override;
    void SetState(DotState state) override;
    void Appear() override;
    void Select(Vector3 position) override;
    void Shake() override;
    void Drag(Vector3 worldPosition, Vector3 startPosition, Vector3 endPosition) override;
    void Move(Vector3 targetPosition, Vector3 dotStartPosition, Vector3 dotEndPosition) override;
    void Merge(Vector3 targetPosition, Vector3 dotStartPosition, Vector3 dotEndPosition) override;
    void Merge() override;

    int SortingOrder() const override { return m_DotBody->sortingOrder; }
    void OrderSortingOrder(int sortingOrder) override;

    Ref<Animator> m_DotAnimator;
    Ref<SpriteRenderer> m_DotStretch;
    std::vector<Ref<SceneObject>> m_BonesSkin;
    Ref<SpriteRenderer> m_Trail;
    Ref<SpriteRenderer> m_DotBody;
    Material m_NormalMaterial;
    Material m_SelectedMaterial;
    Ref<SceneObject> m_FreezeStateGameObject;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Travel(Vector3 target, Vector3 start, Vector3 end, NameHash stateOnArrival);
    void PlayState(NameHash state);
    void TurnAlong(Vector3 start, Vector3 end);
    void OffsetBones(float offset);

    Vector3 m_HeadOfTrailPosition{0};
    Vector3 m_TailOfTrailPosition{0};
    // The line and the target of the last move.
    Vector3 m_StarPosition{0};
    Vector3 m_EndPosition{0};
    Vector3 m_RootPosition{0};
    bool m_IsMoving = false;
    bool m_SkipFrameUpadte = false;
    // How fast the tail catches up.
    float m_LerpMultiple = 0;
    float m_OffsetX = 0;
    // The trail's height.
    float m_ScaleY = 1;
    std::vector<Vector3> m_BonesSkinLocalPosition;
    Vector3 m_OriginalScale{0};
};

}  // namespace strandix
