// A point mass that moves its object in the plane, one fixed step at a time. It collides with nothing.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace strandix {

class RigidBody2D : public Component {
public:
    // Pushes for the length of the next fixed step.
    void AddForce(Vector2 force) { m_Force += force; }

    float mass = 1;
    Vector2 velocity{0};

protected:
    void OnEnable() override { m_Simulation = StartRoutine(Simulate()); }
    void OnDisable() override { m_Simulation.Stop(); }

private:
    Routine Simulate();

    Vector2 m_Force{0};
    RoutineHandle m_Simulation;
};

}  // namespace strandix
