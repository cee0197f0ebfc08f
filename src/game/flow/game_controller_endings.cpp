// What the player sees between an outcome and its screen.
#include <vector>

#include "collections/zodiac/zodiac_animation.h"
#include "collections/zodiac/zodiac_progression.h"
#include "common/audio/audio_manager.h"
#include "common/pools/pool_manager.h"
#include "common/time/yield_delay.h"
#include "engine/core/random.h"
#include "engine/system/haptics.h"
#include "engine/time/tween.h"
#include "game/flow/game_controller.h"
#include "game/screens/level/ui_end_game.h"
#include "game/screens/level/ui_lose_level.h"
#include "game/screens/level/ui_timer.h"
#include "game/screens/level/ui_win_level.h"
#include "game/screens/transitions/ui_manager.h"
#include "game/startup/game_manager.h"
#include "puzzle/board/board.h"
#include "puzzle/pieces/effects/pooled_particle.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

constexpr float kOverlayDelay = 0.5f;
// Covers the stars' 0.25 delay and 0.5 flight with 0.25 to spare, so they have landed before the
// next step.
constexpr float kStarsWait = 1;
constexpr float kReadyWait = 0.75f;
// Longer than kReadyWait, so the effect is still playing when the constellation starts to appear.
constexpr float kReadyLifetime = 2;

constexpr Vector3 kStarScale{0.65f, 0.65f, 1};
// Has to outlast delay and flight together, 0.75, or the star would go before it arrives.
constexpr float kStarLifetime = 3;
constexpr float kStarDelay = 0.25f;
constexpr float kStarFlight = 0.5f;
// A star's path bends through a point so far to the side, and a third to two thirds of the way up.
constexpr float kStarSwerve = 1;
constexpr float kLeastClimbDivisor = 1.5f;
constexpr float kMostClimbDivisor = 3;

constexpr float kLossFadeStep = 0.25f;

void SendStar(Vector3 from, Vector3 target) {
    PooledParticle* star = PoolManager::Instance->Take<PooledParticle>("flying_star");
    star->Play(from, kStarScale, kStarLifetime);

    const float swerve = Random::Range(-kStarSwerve, kStarSwerve);
    const float climbDivisor = Random::Range(kLeastClimbDivisor, kMostClimbDivisor);
    // With from.y at 0, target.y at 6 and a divisor of 2, the path bends 3 above the start; a
    // target below the start bends it downwards.
    const Vector3 bend = from + Vector3(swerve, (target.y - from.y) / climbDivisor, 0);

    SceneObject& object = star->Object();
    // Insert counts from the start of the sequence, so the shrinking runs beside the flight, from
    // 0.25 to 0.75, and the star reaches zero size as it arrives.
    Tweens::NewSequence(object)
        .AppendInterval(kStarDelay)
        .Append(Tweens::MoveAlong(object, {from, bend, target}, kStarFlight).WithEase(Ease::InOutSine))
        .Insert(kStarDelay, Tweens::Scale(object, Vector3(0), kStarFlight).WithEase(Ease::InOutSine));
}

// The action is run later, during the drawing, so it holds its own copy of the sound id.
Action Chime(SoundId sound) {
    return [sound] {
        AudioManager::Instance->PlaySound(sound, false, false);
        Haptics::Play(HapticEffect::Selection);
    };
}

}  // namespace

// A skip can come at any time, so each step looks at the flag afresh.
Routine GameController::AwaitPlayEndGame() {
    co_await YieldDelay::Wait(kOverlayDelay);
    m_UIManager->ActiveUI<UIEndGame>(false, false);
    std::vector<Vector3> nodePositions;
    // Copied before Release below, after which the nodes can no longer be relied on.
    for (const auto& node : m_Board->m_NodeHandlers) nodePositions.push_back(node->Object().Position());
    co_await WaitFor::NextFrame();

    m_Board->Release();
    const Vector3 targetPosition = m_ZodiacAimation->Object().Position();
    if (m_HasEndGameAnimation) {
        AudioManager::Instance->PlaySound(SoundId::ZodiacAllStarApear, false, false);
        for (const Vector3 position : nodePositions) SendStar(position, targetPosition);
        co_await YieldDelay::Wait(kStarsWait);
    } else {
        // Even a skipped step gives up one frame, so the sequence does not run through in one go.
        co_await WaitFor::NextFrame();
    }

    // A skip during the stars' flight does not shorten that wait, but it drops this effect.
    if (m_HasEndGameAnimation) {
        PoolManager::Instance->Take<PooledParticle>("endgame_ready")->Play(targetPosition, kReadyLifetime);
        co_await YieldDelay::Wait(kReadyWait);
    } else {
        co_await WaitFor::NextFrame();
    }

    m_UIManager->InactiveUI<UIEndGame>();
    DrawWonSign();
}

void GameController::DrawWonSign() {
    ShowZodiac();
    const auto [sign, lines] = ZodiacProgression::ComputeZodiac(m_Board->m_LevelIndex, true);
    m_ZodiacAimation->m_StarAppearCallback = Chime(SoundId::ButtonPressed);
    m_ZodiacAimation->m_ZodiacCompleteCallback = Chime(SoundId::ZodiacComplete);
    // The win screen hangs on the end of this drawing. The lambda holds the UI manager itself, not
    // the controller.
    m_ZodiacAimation->PlayAnimation(sign, lines, m_HasEndGameAnimation,
                                    [ui = m_UIManager] { ui->ActiveUI<UIWinLevel>(false, false); });
}

void GameController::PlayLoss(const std::string& reason) {
    const Ref<GameController> self = this;
    // ClearOutcome turns the board back on when a level continues or opens.
    const auto clearStage = [self] {
        self->m_Board->Object().SetActive(false);
        // The settings or the collection may have been open when the time ran out.
        self->m_UIManager->HideAll();
    };
    const FadeLoadingOption option(kLossFadeStep, kLossFadeStep, kLossFadeStep, kLossFadeStep);
    // The callbacks can run after this method has returned, so the reason is captured by value:
    // OnGameStateChanged passes a temporary string.
    m_UIManager->FadeTransition(
        nullptr, nullptr, clearStage, [self, reason] { self->DrawLostSign(reason); }, &option);
}

void GameController::DrawLostSign(const std::string& reason) {
    ShowZodiac();
    const auto [sign, lines] = ZodiacProgression::ComputeZodiac(m_Board->m_LevelIndex, false);
    m_ZodiacAimation->PlayAnimation(
        sign, lines, false, [self = Ref<GameController>(this), reason] { self->OpenLoseScreen(reason); });
}

void GameController::OpenLoseScreen(const std::string& reason) {
    const bool timedOut = reason == UITimer::kTimeOut;
    UILoseLevel* ui = m_UIManager->ActiveUI<UILoseLevel>(false, false);
    // The first time-out with an ad loaded gives true. After one Continue the count is 1, which
    // gives false until a replay or a win puts it back to zero.
    ui->Setup(m_AnalyticData.continueCount == 0 && timedOut && GameManager::Instance->IsRewardedAdLoaded());
    ui->ShowReason(timedOut);
}

void GameController::ShowZodiac() {
    m_ZodiacAimation->Object().SetActive(true);
    m_ZodiacAimation->Release();
}

// Hiding the view also ends a drawing, and with it the opening of the screen that was to follow.
void GameController::HideZodiac() {
    // Lets ClearOutcome and GotoMainMenu call this whether or not a constellation is showing.
    if (!m_ZodiacAimation->Object().IsActive()) return;
    m_ZodiacAimation->Release();
    m_ZodiacAimation->Object().SetActive(false);
}

}  // namespace strandix
