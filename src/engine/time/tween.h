// Tweens: a value carried from where it is to a target over some time.
//
//     Tweens::Move(hand, target, 1).WithDelay(0.5f).WithLoops(Tween::kForever).WithId("hand");
//     Tweens::NewSequence(label).Append(Tweens::Scale(label, big, 0.1f)).Append(Tweens::Scale(label, one,
//     0.1f));
//
// A tween plays from the frame after the one that made it, and reads its start value when it first moves.
// It belongs to a scene object: it ends silently when that object is destroyed, but runs on while it is
// hidden. Without an ease of its own it uses out-quad.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/name_hash.h"
#include "engine/core/ref.h"
#include "engine/time/ease.h"

namespace strandix {

class CanvasGroup;
class Renderer;
class SceneObject;
class TweenTask;

// A handle to a tween. Once the tween has ended, every operation does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(TweenTask& task);

    Tween& WithEase(EaseFunction ease);
    Tween& WithDelay(float seconds);
    // Each loop starts again from the first start value; the delay comes only once.
    Tween& WithLoops(int loops);
    Tween& WithId(std::string id);
    // After every step, the last included.
    Tween& OnUpdate(Action action);
    Tween& OnComplete(Action action);

    bool IsPlaying() const;
    // Ends it where it is, without completing it.
    void Kill();

protected:
    friend class Sequence;

    Ref<TweenTask> m_Task;
};

// Tweens and calls laid out on one time line. A tween that joins a sequence no longer plays by itself.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence& Insert(float time, const Tween& tween);
    // At the present end of the sequence.
    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action action);
};

namespace Tweens {

Tween Move(SceneObject& object, Vector3 worldPosition, float duration);
Tween MoveLocal(SceneObject& object, Vector3 localPosition, float duration);
Tween Scale(SceneObject& object, Vector3 localScale, float duration);
Tween ScaleX(SceneObject& object, float localScaleX, float duration);
// The short way round.
Tween RotateLocal(SceneObject& object, Quaternion localRotation, float duration);

// Along a Catmull-Rom curve from where the object is through the world points, at an even pace that is
// measured with `resolution` pieces to each stretch.
Tween MoveAlong(SceneObject& object, std::vector<Vector3> points, float duration, int resolution = 10);

struct ShakeSettings {
    Vector3 strength{1};
    // Swings a second.
    int vibrato = 10;
    // By how many degrees a swing may miss the direction opposite to the one before.
    float randomness = 90;
    bool fadeOut = true;
    // Always misses to the same side, so that the swings circle evenly.
    bool harmonic = false;
};
// Shakes the local position and leaves it as it was, however many shakes overlap.
Tween Shake(SceneObject& object, float duration, const ShakeSettings& settings);

Tween Tint(Renderer& renderer, Color color, float duration);
Tween MaterialFloat(Renderer& renderer, NameHash property, float value, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Float(SceneObject& owner, float from, float to, float duration, std::function<void(float)> apply);

Tween DelayedCall(SceneObject& owner, float delay, Action action);
Sequence NewSequence(SceneObject& owner);

void Kill(std::string_view id);
// Every tween and delayed call that belongs to the object or to one of its descendants.
void KillWithin(const SceneObject& object);

}  // namespace Tweens

}  // namespace strandix
