/*
 * Runs one state at a time from a list of named states, where each state is a set of functions of
 * time. The building calls wrap curves and their targets into such functions and return the state,
 * so they can be chained. Each late update moves the clock on, calls the current state's tracks
 * with it, and then switches if the state has ended.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/renderer.h"
#include "engine/time/frame_time.h"

namespace strandix {

AnimatorState::AnimatorState(NameHash name, float duration, Playback playback)
    : m_Name(name), m_Duration(duration), m_Playback(playback) {}

AnimatorState& AnimatorState::Scale(SceneObject& object, const Curve& scale) {
    return Scale(object, scale, scale);
}

AnimatorState& AnimatorState::Scale(SceneObject& object, Curve x, Curve y) {
    m_Tracks.emplace_back(
        [target = Ref<SceneObject>(object), x = std::move(x), y = std::move(y)](float time) {
            if (target) target->SetLocalScale({x.At(time), y.At(time), 1});
        });
    return *this;
}

AnimatorState& AnimatorState::Rotation(SceneObject& object, Curve degrees) {
    return Drive(std::move(degrees), [target = Ref<SceneObject>(object)](float angle) {
        if (target) target->SetLocalRotation(RotationZ(angle));
    });
}

AnimatorState& AnimatorState::Alpha(Renderer& renderer, Curve alpha) {
    return Drive(std::move(alpha), [target = Ref<Renderer>(renderer)](float value) {
        if (target) target->color.a = value;
    });
}

AnimatorState& AnimatorState::Drive(Curve curve, std::function<void(float)> apply) {
    m_Tracks.emplace_back(
        [curve = std::move(curve), apply = std::move(apply)](float time) { apply(curve.At(time)); });
    return *this;
}

AnimatorState& AnimatorState::Then(std::string_view nextState) {
    m_Next = HashName(nextState);
    return *this;
}

AnimatorState& Animator::AddState(std::string_view name, float duration, Playback playback) {
    // A deque leaves references to its elements valid when it grows at the end, so a returned
    // state can still be built after others are added.
    return m_States.emplace_back(HashName(name), duration, playback);
}

void Animator::Play(NameHash state) {
    const auto found = std::ranges::find(m_States, state, &AnimatorState::m_Name);
    // Playing a Once state again rewinds it to the start.
    if (found == m_States.end() || (IsIn(state) && found->m_Playback == Playback::Loop)) return;
    m_Current = found - m_States.begin();
    m_Time = 0;
}

bool Animator::IsIn(NameHash state) const {
    return !m_States.empty() && m_States[m_Current].m_Name == state;
}

void Animator::OnDisable() {
    // Disabling only the component keeps the state and its time; hiding the object rewinds both.
    if (Object().IsActiveInHierarchy()) return;
    m_Current = 0;
    m_Time = 0;
}

void Animator::OnLateUpdate() {
    if (m_States.empty()) return;
    const AnimatorState& state = m_States[m_Current];
    const bool loops = state.m_Playback == Playback::Loop && state.m_Duration > 0;
    m_Time += Time::DeltaTime();
    // With a duration of 0.5, a time of 0.52 wraps to 0.02 or is held at exactly 0.5, which the
    // equality test below relies on.
    m_Time = loops ? std::fmod(m_Time, state.m_Duration) : std::min(m_Time, state.m_Duration);

    for (const auto& track : state.m_Tracks) track(m_Time);
    // This comes after the tracks so that the end pose is applied before the switch.
    if (!loops && m_Time == state.m_Duration) Play(state.m_Next);
}

}  // namespace strandix
