/*
 * Tracks whether a component is live and passes its routines to the runner.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/time/routine_runner.h"

namespace strandix {

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    SyncLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineRunner::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    RoutineRunner::StopAllOf(*this);
}

void Component::SyncLiveness() {
    // Nothing is reported before OnCreate has run or without a real change, so OnEnable and
    // OnDisable alternate.
    if (!m_Created || m_WasLive == IsLive()) return;
    // Flipped before the call, so that a nested change inside OnEnable or OnDisable compares
    // against the new state.
    m_WasLive = !m_WasLive;
    if (m_WasLive && !m_Started) Scene::Self().m_AwaitingStart.emplace_back(this);
    RunGuarded([this] { m_WasLive ? OnEnable() : OnDisable(); });
}

}  // namespace strandix
