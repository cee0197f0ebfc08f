/*
 * Plays tweens by telling each one what time it is, not how much time has passed. Add lists a task
 * with its start time and frame; Advance seeks each listed task to its age and then drops those
 * that have ended. Seek turns the age into a loop and a time within it, and Show applies the eased
 * value and seeks the steps to that same time, so a sequence drives its steps.
 */
#include "engine/time/tween_runner.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/time/frame_time.h"
#include "engine/time/tween.h"

namespace strandix {

TweenTask::TweenTask(SceneObject& owner, float duration, Prepare prepare)
    : owner(owner), duration(duration), m_Prepare(std::move(prepare)) {}

// An endless tween counts as one loop here.
float TweenTask::Length() const {
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

// With a delay of 0.5, a duration of 1 and 3 loops, time 2.2 has played 1.7, which is 0.7 into
// loop 1, counted from 0.
void TweenTask::Seek(double time) {
    if (HasEnded() || time + Time::kTolerance < delay) return;

    const double played = std::max(time - delay, 0.0);
    // An endless tween without duration ends at once, as it has no loop to divide the time into.
    const bool endless = loops == Tween::kForever && duration > 0;
    const bool finished = !endless && time + Time::kTolerance >= Length();
    const double loop = finished || duration <= 0 ? std::max(loops, 1) - 1 : std::floor(played / duration);

    const bool ranWell = RunGuarded([&] {
        // The old loop is first shown at its end, so that steps a long frame skipped still run
        // before they are rewound.
        if (loop > m_Loop) {
            Show(duration);
            RewindSteps();
            m_Loop = loop;
        }
        Show(finished ? duration : played - loop * duration);
        if (onUpdate && !m_Ended) onUpdate();
    });
    if (!ranWell) Kill();

    // A callback may have killed it during this step; then it does not complete.
    if (!finished || m_Ended) return;
    m_Ended = true;
    if (onComplete) RunGuarded(onComplete);
}

void TweenTask::Show(double timeInLoop) {
    // Prepared once and kept through rewinds, so each loop starts from the first start value.
    if (m_Prepare && !m_Apply) m_Apply = m_Prepare();
    if (m_Apply) m_Apply(timeInLoop >= duration ? 1 : ease(static_cast<float>(timeInLoop / duration)));
    for (const auto& step : m_Steps) step->Seek(timeInLoop);
}

void TweenTask::RewindSteps() {
    for (const auto& step : m_Steps) {
        // A killed step stays ended in later loops.
        step->m_Ended = step->m_Killed;
        step->m_Loop = 0;
        step->RewindSteps();
    }
}

void TweenTask::Kill() {
    m_Ended = m_Killed = true;
    for (const auto& step : m_Steps) step->Kill();
}

void TweenTask::KillWhere(const Predicate& predicate) {
    if (owner && predicate(*this)) return Kill();
    for (const auto& step : m_Steps) step->KillWhere(predicate);
}

// A step with a delay of 0.5 inserted at 2 gets a delay of 2.5. Steps with equal delays keep the
// order in which they were added.
void TweenTask::AddStep(float time, std::unique_ptr<TweenTask> step) {
    step->delay += time;
    duration = std::max(duration, step->Length());
    const auto place = std::ranges::upper_bound(m_Steps, step->delay, {}, &TweenTask::delay);
    m_Steps.insert(place, std::move(step));
}

TweenTask& TweenRunner::Add(SceneObject& owner, float duration, TweenTask::Prepare prepare) {
    auto& playing = Self().m_Playing;
    playing.push_back(
        {std::make_unique<TweenTask>(owner, duration, std::move(prepare)), Time::Now(), Time::FrameCount()});
    return *playing.back().task;
}

std::unique_ptr<TweenTask> TweenRunner::Withdraw(const TweenTask* task) {
    for (Playing& playing : Self().m_Playing) {
        // The empty slot stays until Advance clears it, since erasing here could shift the list
        // while Advance walks it.
        if (playing.task.get() == task) return std::move(playing.task);
    }
    return nullptr;
}

void TweenRunner::KillWhere(const TweenTask::Predicate& predicate) {
    for (const Playing& playing : Self().m_Playing) {
        if (playing.task) playing.task->KillWhere(predicate);
    }
}

void TweenRunner::Advance() {
    // By index: a callback may add tweens.
    for (std::size_t i = 0, count = m_Playing.size(); i < count; ++i) {
        const Playing& playing = m_Playing[i];
        // Nothing may read `playing` after Seek, as a callback that adds tweens can move the list.
        if (playing.task && playing.startFrame < Time::FrameCount()) {
            playing.task->Seek(Time::Now() - playing.startTime);
        }
    }
    std::erase_if(m_Playing,
                  [](const Playing& playing) { return !playing.task || playing.task->HasEnded(); });
}

}  // namespace strandix
