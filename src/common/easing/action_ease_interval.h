// Runs an easing curve over a duration, for a caller that steps it once a frame until it is finished.
#pragma once

#include <vector>

#include "common/easing/tween_func.h"

namespace strandix {

class ActionEaseInterval {
public:
    // The eased progress. The first step of a run ignores `dt` and gives the value at the start.
    float Step(float dt);
    bool IsFinished() const { return _elapsed >= duration; }
    void Reset();

    float duration = 0;
    TweenFunc::TweenType tweenType = TweenFunc::TweenType::Linear;
    std::vector<float> easingParam;

private:
    float _elapsed = 0;
    bool _firstTick = true;
};

}  // namespace strandix
