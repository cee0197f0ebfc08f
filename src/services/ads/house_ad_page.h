// The full-screen house advertisement. It takes every press, and stays until the player closes it.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace strandix {

class CanvasGroup;
class RewardCard;

class HouseAdPage : public Component {
public:
    // Closed, under a canvas.
    static HouseAdPage& Build(SceneObject& parent);

    void Open(bool rewarded);
    bool IsOpen() const { return Object().IsActive(); }

    Event<> rewardEarned;
    Event<> closed;

private:
    void OnRewardEarned();
    void Close();

    Ref<CanvasGroup> m_Group;
    Ref<SceneObject> m_Poster;
    Ref<RewardCard> m_Card;
    // Lies over the close button once closing no longer costs the reward.
    Ref<SceneObject> m_GoldClose;
};

}  // namespace strandix
