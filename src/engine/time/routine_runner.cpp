/*
 * Owns a task for each started routine and drives it through Resume, which runs the coroutine to
 * its next suspension. A task that finishes or is stopped loses its frame there, and its waiting
 * parent is resumed in turn. Ended tasks stay in the list until ForgetEnded, so the loops here can
 * work by index while routines start and stop others.
 */
#include "engine/time/routine_runner.h"

#include <utility>

#include "engine/scene/component.h"
#include "engine/time/frame_time.h"

namespace strandix {
namespace {

void DestroyFrame(RoutineTask& task) {
    task.wait.reset();
    if (const auto frame = std::exchange(task.frame, nullptr)) frame.destroy();
}

}  // namespace

RoutineRunner::~RoutineRunner() {
    StopWhere([](const RoutineTask&) { return true; });
}

RoutineHandle RoutineRunner::Start(Component& host, Routine routine, RoutineTask* parent) {
    // A host that is not active starts nothing; the frame is destroyed along with `routine`.
    if (!host.Object().IsActiveInHierarchy()) return {};

    RoutineTask& task = *Self().m_Tasks.emplace_back(std::make_unique<RoutineTask>());
    task.frame = std::exchange(routine.m_Frame, nullptr);
    task.frame.promise().task = &task;
    task.host = host;
    task.parent = parent;
    if (parent) parent->child = task;
    Resume(task);

    RoutineHandle handle;
    handle.m_Task = task;
    // A routine that ended during its first run leaves a handle that tests false.
    handle.m_Held = bool(task.frame);
    return handle;
}

void RoutineRunner::Stop(RoutineTask& task) {
    task.stopped = true;
    if (task.child) Stop(*task.child);
    // A coroutine cannot be destroyed while it runs, so Resume does it once this one suspends.
    if (!task.executing) DestroyFrame(task);
}

void RoutineRunner::StopAllOf(const Component& host) {
    Self().StopWhere([&host](const RoutineTask& task) { return task.host.Get() == &host; });
}

void RoutineRunner::StopHidden() {
    Self().StopWhere([](const RoutineTask& task) { return !task.host->Object().IsActiveInHierarchy(); });
}

template <class Predicate>
void RoutineRunner::StopWhere(Predicate predicate) {
    for (std::size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        RoutineTask& task = *m_Tasks[i];
        if (task.frame && predicate(task)) Stop(task);
    }
}

void RoutineRunner::ResumeDue(WaitFor::Kind kind) {
    // The count is taken first, so routines started during the pass are not visited. Tasks are
    // held by pointer, so `task` stays valid if the vector grows.
    for (std::size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        RoutineTask& task = *m_Tasks[i];
        if (task.wait != kind) continue;
        // A zero-length wait begun in frame 7 has its time up at once, but is not due until frame
        // 8.
        const bool timeIsUp = task.waitFrame < Time::FrameCount() && Time::HasReached(task.wakeTime);
        if (kind != WaitFor::Kind::Seconds || timeIsUp) Resume(task);
    }
}

void RoutineRunner::ForgetEnded() {
    std::erase_if(m_Tasks, [](const auto& task) { return !task->frame; });
}

void RoutineRunner::Resume(RoutineTask& task) {
    // Cleared before running, because the coroutine may set its next wait before resume returns.
    task.wait.reset();
    task.executing = true;
    task.frame.resume();
    task.executing = false;
    if (!task.stopped && !task.frame.done()) return;

    DestroyFrame(task);
    // A parent that is still executing is in the middle of starting this task, and goes on by itself.
    RoutineTask* parent = task.parent.Get();
    // A parent that was stopped from within this child has no frame by now, so it is not resumed.
    if (parent && parent->frame && !parent->executing) Resume(*parent);
}

}  // namespace strandix
