/*
 * Connects coroutines to the runner: awaiting a routine starts it as a child task, and awaiting a
 * pause notes on the task what it waits for.
 */
#include "engine/time/routine.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/time/frame_time.h"
#include "engine/time/routine_runner.h"

namespace strandix {

void Routine::promise_type::unhandled_exception() {
    // Rethrows the exception being handled, so that the guard can catch it.
    RunGuarded([] { throw; });
}

Routine::~Routine() {
    if (m_Frame) m_Frame.destroy();
}

bool Routine::await_suspend(Frame waiting) {
    RoutineTask& parent = *waiting.promise().task;
    if (parent.stopped) return true;
    const RoutineHandle child = RoutineRunner::Start(*parent.host, std::move(*this), &parent);
    // False lets the parent go on at once when the child has already ended or could not start. A
    // stopped parent must stay suspended so that the runner can destroy it.
    return child.IsRunning() || parent.stopped;
}

void WaitFor::await_suspend(Routine::Frame waiting) const {
    RoutineTask& task = *waiting.promise().task;
    task.wait = m_Kind;
    task.wakeTime = Time::Now() + m_Duration;
    task.waitFrame = Time::FrameCount();
}

bool RoutineHandle::IsRunning() const {
    return m_Task && m_Task->frame && !m_Task->stopped;
}

void RoutineHandle::Stop() const {
    if (m_Task) RoutineRunner::Stop(*m_Task);
}

}  // namespace strandix
