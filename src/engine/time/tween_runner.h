// Keeps the playing tweens and advances them once a frame. The game does not use this directly: see tween.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/time/ease.h"

namespace strandix {

class SceneObject;

// One tween or sequence.
class TweenTask : public Trackable {
public:
    // Sets the value for an eased progress.
    using Apply = std::function<void(float)>;
    // Reads the start value, when the tween first moves.
    using Prepare = std::function<Apply()>;
    using Predicate = std::function<bool(const TweenTask&)>;

    TweenTask(SceneObject& owner, float duration, Prepare prepare);

    bool HasEnded() const { return m_Ended || !owner; }
    // From its start to its end, the delay included.
    float Length() const;

    // Brings it to `time` seconds after its start.
    void Seek(double time);
    void Kill();
    void KillWhere(const Predicate& predicate);
    void AddStep(float time, std::unique_ptr<TweenTask> step);

    Ref<SceneObject> owner;
    std::string id;
    float delay = 0;
    float duration;
    int loops = 1;
    EaseFunction ease = Ease::OutQuad;
    Action onUpdate;
    Action onComplete;

private:
    void Show(double timeInLoop);
    void RewindSteps();

    Prepare m_Prepare;
    Apply m_Apply;
    // In order of their delays, which count from the start of the sequence.
    std::vector<std::unique_ptr<TweenTask>> m_Steps;
    double m_Loop = 0;
    bool m_Ended = false;
    bool m_Killed = false;
};

class TweenRunner : public Service<TweenRunner> {
public:
    static TweenTask& Add(SceneObject& owner, float duration, TweenTask::Prepare prepare = {});
    // Takes a tween out of play, for a sequence to own. Null when it is not playing by itself.
    static std::unique_ptr<TweenTask> Withdraw(const TweenTask* task);
    static void KillWhere(const TweenTask::Predicate& predicate);

    void Advance();

private:
    struct Playing {
        std::unique_ptr<TweenTask> task;
        double startTime;
        std::int64_t startFrame;
    };

    std::vector<Playing> m_Playing;
};

}  // namespace strandix
