/*
 * Shows a few sign pictures in turn over a slowly rotating dial and a star field. Pose derives the
 * dial's angle and the current sign, with its opacity and scale, from m_Age alone. OnEnable sets
 * that age to zero and OnUpdate advances it, so each showing begins with the first sign.
 */
#include "services/ads/sign_showcase.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/time/ease.h"
#include "engine/time/frame_time.h"
#include "services/ads/ad_widgets.h"
#include "services/ads/star_field.h"

namespace strandix {
namespace {

constexpr std::array kSigns{"Art/Signs/leo_active", "Art/Signs/aries_active", "Art/Signs/virgo_active"};
constexpr float kTurnLength = 3.4f;
constexpr float kFadeTime = 0.45f;
// A sign drifts closer during its turn.
constexpr float kFarScale = 0.86f;
constexpr float kNearScale = 0.92f;
constexpr float kDialDegreesPerSecond = -4;

}  // namespace

SignShowcase& SignShowcase::Build(SceneObject& parent, Vector2 position) {
    SceneObject& object = parent.AddChild("Showcase", {position, 0});
    SignShowcase& showcase = object.Add<SignShowcase>();
    AdWidgets::AddSprite(object, "Art/Ads/nebula");
    object.AddChild("Stars").Add<StarField>();
    showcase.m_Dial = AdWidgets::AddSprite(object, "Art/Ads/dial").Object();
    for (const char* sign : kSigns) showcase.m_Signs.emplace_back(AdWidgets::AddSprite(object, sign));
    return showcase;
}

void SignShowcase::OnEnable() {
    m_Age = 0;
    Pose();
}

void SignShowcase::OnUpdate() {
    m_Age += Time::DeltaTime();
    Pose();
}

void SignShowcase::Pose() {
    // At 4 degrees a second, a full circle takes 90 seconds.
    m_Dial->SetLocalRotation(RotationZ(kDialDegreesPerSecond * m_Age));

    // At an age of 7 seconds, 7 / 3.4 is 2.06 and the third sign shows; at 11 it is 3.2, which
    // wraps round to the first.
    const std::size_t current = static_cast<std::size_t>(m_Age / kTurnLength) % m_Signs.size();
    for (std::size_t i = 0; i < m_Signs.size(); ++i) m_Signs[i]->SetEnabled(i == current);

    const float elapsed = std::fmod(m_Age, kTurnLength);
    Renderer& sign = *m_Signs[current];
    // The nearer end of the turn sets the opacity, so one expression fades both in and out: 0.225
    // seconds from either end gives one half.
    sign.color.a = Ease::InOutSine(Clamp01(std::min(elapsed, kTurnLength - elapsed) / kFadeTime));
    // The jump back to the far scale goes unseen, since the opacity is 0 where one turn meets the
    // next.
    sign.Object().SetLocalScale(Vector3(Lerp(kFarScale, kNearScale, elapsed / kTurnLength)));
}

}  // namespace strandix
