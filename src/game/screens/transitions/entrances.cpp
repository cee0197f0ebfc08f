/*
 * Puts the content into its starting look, alpha 0 or scale 0.9, and tweens it to 1 over the given
 * time.
 */
#include "game/screens/transitions/entrances.h"

#include "engine/time/tween.h"
#include "engine/ui/canvas.h"

namespace strandix {
namespace {

constexpr float kPopStartScale = 0.9f;

}  // namespace

void FadeIn(SceneObject& content, float duration) {
    // An older tween left running would pull at the same content as the new one.
    Tweens::KillWithin(content);
    CanvasGroup& group = *content.Get<CanvasGroup>();
    group.alpha = 0;
    Tweens::Fade(group, 1, duration);
}

void PopIn(SceneObject& content, float duration) {
    Tweens::KillWithin(content);
    content.SetLocalScale(Vector3(kPopStartScale));
    Tweens::Scale(content, Vector3(1), duration).WithEase(Ease::OutBack);
}

}  // namespace strandix
