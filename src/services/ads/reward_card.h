// The card at the foot of a rewarded advertisement: a ring that fills while the seconds count down, and turns
// into a gold seal when the reward is earned.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace strandix {

class Label;
class ProgressRing;

class RewardCard : public Component {
public:
    static constexpr float kWatchTime = 5;

    static RewardCard& Build(SceneObject& parent, Vector2 position);

    // Each showing of the card starts the countdown afresh, and hiding it gives the reward up.
    Event<> earned;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void BuildCountdown();
    void BuildEarned();
    void ShowSecondsLeft(float seconds);
    void Earn();

    Ref<SceneObject> m_Countdown;
    Ref<ProgressRing> m_Ring;
    Ref<Label> m_Seconds;
    Ref<SceneObject> m_Earned;
    Ref<SceneObject> m_Seal;
    double m_DueTime = 0;
};

}  // namespace strandix
