/*
 * Drives an object's place, scale or opacity from the seconds since it was last enabled. Animate
 * attaches a Motion that calls the given pose on enabling and on every late update, so values set
 * elsewhere for the same property are overwritten.
 */
#include "game/look/motion.h"

#include <cmath>
#include <numbers>

#include "engine/scene/component.h"
#include "engine/time/ease.h"
#include "engine/time/frame_time.h"
#include "engine/ui/canvas.h"

namespace strandix {
namespace {

constexpr float kBreathPeriod = 2.2f;
constexpr float kBreathDepth = 0.025f;
constexpr float kArrivalDuration = 0.35f;

class Motion : public Component {
public:
    explicit Motion(std::function<void(SceneObject&, float)> pose) : m_Pose(std::move(pose)) {}

protected:
    void OnEnable() override {
        m_ShownAt = Time::Now();
        m_Pose(Object(), 0);
    }
    void OnLateUpdate() override { m_Pose(Object(), float(Time::Now() - m_ShownAt)); }

private:
    std::function<void(SceneObject&, float)> m_Pose;
    double m_ShownAt = 0;
};

}  // namespace

void Animate(SceneObject& object, std::function<void(SceneObject&, float)> pose) {
    object.Add<Motion>(std::move(pose));
}

void Breathe(SceneObject& object) {
    Animate(object, [](SceneObject& self, float seconds) {
        // Squared below, the sine has half its period, so one breath takes 2.2 seconds and peaks
        // at a scale of 1.025 after 1.1.
        const float swell = std::sin(std::numbers::pi_v<float> * seconds / kBreathPeriod);
        self.SetLocalScale(Vector3(1 + kBreathDepth * swell * swell));
    });
}

void Arrive(SceneObject& object, Vector2 offset, float delay) {
    const Ref<CanvasGroup> group = object.Add<CanvasGroup>();
    // The resting place is read here, so the object must be in position before the call.
    Animate(object, [group, offset, delay, place = object.LocalPosition()](SceneObject& self, float seconds) {
        // Stays 0 until the delay is over, which keeps the object invisible and at its offset.
        const float progress = Clamp01((seconds - delay) / kArrivalDuration);
        group->alpha = Ease::OutQuad(progress);
        self.SetLocalPosition(place + Vector3(offset, 0) * (1 - Ease::OutBack(progress)));
    });
}

}  // namespace strandix
