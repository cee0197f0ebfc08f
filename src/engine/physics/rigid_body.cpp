/*
 * On each fixed step, turns the gathered force into velocity, then moves the object by that new
 * velocity.
 */
#include "engine/physics/rigid_body.h"

#include "engine/time/frame_time.h"

namespace strandix {

Routine RigidBody2D::Simulate() {
    while (true) {
        co_await WaitFor::FixedStep();
        velocity += m_Force / mass * Time::kFixedStep;
        m_Force = Vector2(0);
        Object().SetPosition(Object().Position() + Vector3(velocity * Time::kFixedStep, 0));
    }
}

}  // namespace strandix
