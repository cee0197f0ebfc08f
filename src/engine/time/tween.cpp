/*
 * Builds tweens and sequences as tasks of the runner. Each factory below supplies a way to read a
 * value and a way to write it, and TweenValue wraps the two into a step that takes progress. Tween
 * and Sequence are handles on such a task: the chained setters write straight into it. A sequence
 * takes tweens out of the runner and holds them as steps at given times.
 */
#include "engine/time/tween.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween_runner.h"
#include "engine/ui/canvas.h"

namespace strandix {
namespace {

template <class Value>
Value Interpolate(const Value& from, const Value& to, float t) {
    return Lerp(from, to, t);
}

// Chosen over the template for quaternions, so rotations use slerp, which turns at an even rate.
Quaternion Interpolate(const Quaternion& from, const Quaternion& to, float t) {
    return glm::slerp(from, to, t);
}

// A tween never runs once its owner is gone, so `get` and `set` may refer to the owner and its components.
template <class Value, class Get, class Set>
Tween TweenValue(SceneObject& owner, Value to, float duration, Get get, Set set) {
    return Tween(TweenRunner::Add(owner, duration, [=] {
        // `get` is called when the outer lambda runs, not when the tween is made, so the start
        // value is the one found then. At exactly 1 the target itself is set, so rounding cannot
        // leave the value slightly off.
        return [set, to, from = get()](float t) { set(t == 1 ? to : Interpolate(from, to, t)); };
    }));
}

}  // namespace

Tween::Tween(TweenTask& task) : m_Task(task) {}

// Without a task this and the other setters do nothing, but still return the tween so that a chain
// can carry on.
Tween& Tween::WithEase(EaseFunction ease) {
    if (m_Task) m_Task->ease = ease;
    return *this;
}

Tween& Tween::WithDelay(float seconds) {
    if (m_Task) m_Task->delay = seconds;
    return *this;
}

Tween& Tween::WithLoops(int loops) {
    if (m_Task) m_Task->loops = loops;
    return *this;
}

Tween& Tween::WithId(std::string id) {
    if (m_Task) m_Task->id = std::move(id);
    return *this;
}

Tween& Tween::OnUpdate(Action action) {
    if (m_Task) m_Task->onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    if (m_Task) m_Task->onComplete = std::move(action);
    return *this;
}

bool Tween::IsPlaying() const {
    return m_Task && !m_Task->HasEnded();
}

void Tween::Kill() {
    if (m_Task) m_Task->Kill();
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (!m_Task || !tween.m_Task) return *this;
    // Withdraw takes the tween from the runner, which must not go on playing it beside the
    // sequence. When it gives nothing back, the sequence stays as it was.
    if (auto step = TweenRunner::Withdraw(tween.m_Task.Get())) m_Task->AddStep(time, std::move(step));
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    // The duration so far is the end of the sequence, so the tween goes in there.
    return m_Task ? Insert(m_Task->duration, tween) : *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the end moves: a sequence of 0.5 s with an interval of 0.2 s takes its next appended
    // tween at 0.7 s.
    if (m_Task) m_Task->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
    // The callback becomes a tween of no length, placed at the current end. A sequence that has
    // ended takes no more callbacks, and the check also comes before `m_Task` is used to reach the
    // owner.
    return IsPlaying() ? Append(Tweens::DelayedCall(*m_Task->owner, 0, std::move(action))) : *this;
}

namespace Tweens {

Tween Move(SceneObject& object, Vector3 worldPosition, float duration) {
    return TweenValue(
        object, worldPosition, duration, [&object] { return object.Position(); },
        [&object](Vector3 position) { object.SetPosition(position); });
}

Tween MoveLocal(SceneObject& object, Vector3 localPosition, float duration) {
    return TweenValue(
        object, localPosition, duration, [&object] { return object.LocalPosition(); },
        [&object](Vector3 position) { object.SetLocalPosition(position); });
}

Tween Scale(SceneObject& object, Vector3 localScale, float duration) {
    return TweenValue(
        object, localScale, duration, [&object] { return object.LocalScale(); },
        [&object](Vector3 scale) { object.SetLocalScale(scale); });
}

Tween ScaleX(SceneObject& object, float localScaleX, float duration) {
    return TweenValue(
        object, localScaleX, duration, [&object] { return object.LocalScale().x; },
        [&object](float x) {
            // Y and z are read afresh at each step, so changes made to them during the tween are
            // kept.
            object.SetLocalScale({x, object.LocalScale().y, object.LocalScale().z});
        });
}

Tween RotateLocal(SceneObject& object, Quaternion localRotation, float duration) {
    return TweenValue(
        object, localRotation, duration, [&object] { return object.LocalRotation(); },
        [&object](Quaternion rotation) { object.SetLocalRotation(rotation); });
}

Tween Tint(Renderer& renderer, Color color, float duration) {
    // The renderer's object is the owner, so the tween is tied to that object's life.
    return TweenValue(
        renderer.Object(), color, duration, [&renderer] { return renderer.color; },
        [&renderer](Color value) { renderer.color = value; });
}

Tween MaterialFloat(Renderer& renderer, NameHash property, float value, float duration) {
    return TweenValue(
        renderer.Object(), value, duration,
        [&renderer, property] { return renderer.GetMaterial().GetFloat(property); },
        [&renderer, property](float now) { renderer.GetMaterial().SetFloat(property, now); });
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return TweenValue(
        group.Object(), alpha, duration, [&group] { return group.alpha; },
        [&group](float value) { group.alpha = value; });
}

Tween Float(SceneObject& owner, float from, float to, float duration, std::function<void(float)> apply) {
    // The start is the given number rather than a value read from the owner, which here only
    // limits the tween's life.
    return TweenValue(
        owner, to, duration, [from] { return from; }, std::move(apply));
}

Tween DelayedCall(SceneObject& owner, float delay, Action action) {
    // The delay is passed as the task's duration, not through WithDelay: a call after 2 s is a
    // tween of 2 s that changes nothing and acts on completion.
    return Tween(TweenRunner::Add(owner, delay)).OnComplete(std::move(action));
}

Sequence NewSequence(SceneObject& owner) {
    // Starts with no length, so the first appended tween goes in at time 0.
    return Sequence(TweenRunner::Add(owner, 0));
}

void Kill(std::string_view id) {
    // Several tweens may share an id, and all that match are killed.
    TweenRunner::KillWhere([id](const TweenTask& task) { return task.id == id; });
}

void KillWithin(const SceneObject& object) {
    // Matches by owner: a Tint, for example, counts under its renderer's object.
    TweenRunner::KillWhere([&object](const TweenTask& task) { return task.owner->IsWithin(object); });
}

}  // namespace Tweens

}  // namespace strandix
