// Two components for trying out skeletons and physics by hand. The game's scene carries neither.
#pragma once

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace strandix {

// Moves the bone "bone2" of the skeleton on its own object to one of two places.
class NodePhysic : public Component {
public:
    void MoveBone();
    void MoveBone2();

protected:
    void OnStart() override;

private:
    Ref<SkeletonAnimation> m_SkeletonAnimation;
};

// Gives a body a push.
class TestDot : public Component {
public:
    void _TestDot();

    Ref<RigidBody2D> _rootBone;
};

}  // namespace strandix
