/*
 * Counts down the watch time and announces its end once per showing. Build makes two faces, and
 * the card switches between them. OnEnable sets the due time and brings back the countdown,
 * OnUpdate renews the ring and the number until that time is reached, and Earn swaps the faces and
 * raises earned. Whether the earned face is active is also the record that the countdown is over.
 */
#include "services/ads/reward_card.h"

#include <cmath>
#include <string>

#include "common/look/palette.h"
#include "engine/graphics/particle_system.h"
#include "engine/time/frame_time.h"
#include "engine/time/tween.h"
#include "services/ads/ad_widgets.h"
#include "services/ads/progress_ring.h"

namespace strandix {
namespace {

using namespace AdWidgets;

constexpr Vector2 kBadgePosition{-2.75f, 0};
constexpr Vector2 kTitlePosition{-1.8f, 0.27f};
constexpr Vector2 kHintPosition{-1.8f, -0.31f};
constexpr float kTextWidth = 5.1f;
constexpr TextStyle kSecondsStyle{.size = 0.62f};
constexpr TextStyle kTitleStyle{.size = 0.48f, .align = TextAlign::Left, .maxWidth = kTextWidth};
constexpr TextStyle kHintStyle{
    .size = 0.33f, .weight = FontWeight::Medium, .align = TextAlign::Left, .maxWidth = kTextWidth};

constexpr float kSealStartScale = 0.4f;
constexpr float kSealPopTime = 0.4f;

Emitter Sparks() {
    return {.sprite = PreloadSprite("Art/Ads/spark"),
            .blend = Blend::Normal,
            .colors = {Palette::Gold},
            .burst = 10,
            .lifetime = {0.45f, 0.65f},
            .evenly = true,
            .radius = 0.6f,
            .speed = {1.4f, 2.6f},
            .drag = 4,
            .size = {0.3f, 0.45f},
            .sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0}},
            .alphaOverLife = 1};
}

}  // namespace

RewardCard& RewardCard::Build(SceneObject& parent, Vector2 position) {
    // OnEnable uses the parts that the next two calls make, so the parent should be inactive while
    // the card is built.
    RewardCard& card = parent.AddChild("RewardCard", {position, 0}).Add<RewardCard>();
    card.BuildCountdown();
    card.BuildEarned();
    return card;
}

void RewardCard::BuildCountdown() {
    SceneObject& face = Object().AddChild("Countdown");
    m_Countdown = face;
    AddSprite(face, "Art/Ads/card");
    SpriteRenderer& track = AddSprite(face, "Art/Ads/ring", kBadgePosition);
    track.color = Palette::PanelEdge;
    // Takes the track's own sprite and position, so that the gold part lies exactly over the
    // track.
    m_Ring = face.AddChild("Progress", {kBadgePosition, 0}).Add<ProgressRing>(track.sprite);
    m_Ring->color = Palette::Gold;
    // Starts with every digit that it will show, so that they are rasterised in time.
    m_Seconds = AddLabel(face, "12345", kBadgePosition, kSecondsStyle, Palette::Text);
    AddLabel(face, "Reward on its way", kTitlePosition, kTitleStyle, Palette::Text);
    AddLabel(face, "Keep watching to earn it", kHintPosition, kHintStyle, Palette::QuietText);
}

void RewardCard::BuildEarned() {
    SceneObject& face = Object().AddChild("Earned");
    m_Earned = face;
    AddSprite(face, "Art/Ads/card_earned");
    AddLabel(face, "Reward earned", kTitlePosition, kTitleStyle, Palette::Gold);
    AddLabel(face, "Close to return to the game", kHintPosition, kHintStyle, Palette::Text);
    m_Seal = AddSprite(face, "Art/Ads/seal", kBadgePosition).Object();

    ParticleSystem& sparks = face.AddChild("Sparks", {kBadgePosition, 0}).Add<ParticleSystem>();
    sparks.emitters = {Sparks()};
    // Activating the face in Earn is enough to set off the burst.
    sparks.playOnEnable = true;
}

void RewardCard::OnEnable() {
    // A fixed due time rather than a sum of frame times, so the countdown does not depend on the
    // frame rate.
    m_DueTime = Time::Now() + kWatchTime;
    // Puts back the faces that an earlier showing may have left swapped.
    m_Earned->SetActive(false);
    m_Countdown->SetActive(true);
    ShowSecondsLeft(kWatchTime);
}

void RewardCard::OnUpdate() {
    // Without this, earned would be raised again in each frame after the due time.
    if (m_Earned->IsActive()) return;
    if (Time::HasReached(m_DueTime)) {
        Earn();
    } else {
        ShowSecondsLeft(static_cast<float>(m_DueTime - Time::Now()));
    }
}

void RewardCard::ShowSecondsLeft(float seconds) {
    // With 3.2 seconds left the ring stands at 1 - 3.2 / 5 = 0.36 and the number reads 4. Rounding
    // up starts the number at 5 and keeps it from reading 0 while time is left.
    m_Ring->progress = 1 - seconds / kWatchTime;
    m_Seconds->text = std::to_string(static_cast<int>(std::ceil(seconds)));
}

void RewardCard::Earn() {
    m_Countdown->SetActive(false);
    m_Earned->SetActive(true);
    // Set each time, because the seal is left at full size by the showing before. OutBack then
    // carries it slightly past full size before it settles.
    m_Seal->SetLocalScale(Vector3(kSealStartScale));
    Tweens::Scale(*m_Seal, Vector3(1), kSealPopTime).WithEase(Ease::OutBack);
    // Raised last, so that handlers find the card already in its earned state.
    earned.Raise();
}

}  // namespace strandix
