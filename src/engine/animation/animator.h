// Plays one of a set of named states, each a few keyed curves that drive objects and renderers.
#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/name_hash.h"
#include "engine/scene/component.h"
#include "engine/time/curve.h"

namespace strandix {

class Renderer;

enum class Playback { Once, Loop };

// Key times are in seconds. A state that plays once holds its last pose, unless it names a next state.
class AnimatorState {
public:
    AnimatorState(NameHash name, float duration, Playback playback);

    AnimatorState& Scale(SceneObject& object, const Curve& scale);
    AnimatorState& Scale(SceneObject& object, Curve x, Curve y);
    // Degrees about the view axis.
    AnimatorState& Rotation(SceneObject& object, Curve degrees);
    AnimatorState& Alpha(Renderer& renderer, Curve alpha);
    AnimatorState& Drive(Curve curve, std::function<void(float)> apply);
    AnimatorState& Then(std::string_view nextState);

private:
    friend class Animator;

    NameHash m_Name;
    float m_Duration;
    Playback m_Playback;
    NameHash m_Next = 0;
    std::vector<std::function<void(float)>> m_Tracks;
};

// Starts in its first state each time its object is shown. Disabling it freezes the pose.
class Animator : public Component {
public:
    AnimatorState& AddState(std::string_view name, float duration, Playback playback);

    // A looping state that is already playing carries on; an unknown state is ignored.
    void Play(NameHash state);
    bool IsIn(NameHash state) const;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    std::deque<AnimatorState> m_States;
    std::size_t m_Current = 0;
    float m_Time = 0;
};

}  // namespace strandix
