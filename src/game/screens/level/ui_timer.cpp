/*
 * Runs the level's countdown on a TimeCounterTriggered. StartTimer turns the interval into seconds
 * and, the first time, creates the counter and registers with the time manager. UpdateTime then
 * advances the counter, refreshes the label when it triggers and raises the loss when it is over.
 */
#include "game/screens/level/ui_timer.h"

#include "common/flow/event_delegate.h"
#include "common/time/time_manager.h"
#include "engine/time/tween.h"

namespace strandix {
namespace {

constexpr int kTriggerInterval = 1;
constexpr float kWarningSeconds = 10;
constexpr Color kWarningColor{1, 0, 0, 1};
constexpr Vector3 kPunchScale{1.3f, 1.3f, 1};
constexpr float kPunchDuration = 0.15f;

}  // namespace

void UITimer::StartTimer() {
    const float seconds = m_TimeInterval * TimeManager::SecondPerMinute;
    // A restart reuses the counter, so the timer is added as a worker only once.
    if (m_TriggeredTimer) {
        m_TriggeredTimer->Set(seconds, kTriggerInterval);
        m_TriggeredTimer->Reset();
    } else {
        TimeManager::Instance->AddTimeWorker(*this);
        m_TriggeredTimer.emplace(seconds, kTriggerInterval);
    }
}

void UITimer::ShowBlank() {
    m_TimmerText->text = "--:--";
    m_TimmerText->color = Color::White();
}

void UITimer::UpdateTime(float deltaTime) {
    if (!m_TriggeredTimer) return;
    m_TriggeredTimer->UpdateTime(deltaTime);
    if (m_TriggeredTimer->FlagTrigger()) ShowRemainingTime();
    if (m_TriggeredTimer->FlagTimeOver()) EventDelegate::GameStateChanged.Raise(GameState::Lose, kTimeOut);
}

void UITimer::UpdateTicks(std::int64_t /*ticks*/) {
    // The scale is 1 until this first runs, and a pulse before then would not grow the label.
    m_PunchScale = kPunchScale;
}

void UITimer::SetPaused(bool value) {
    if (m_TriggeredTimer) m_TriggeredTimer->SetPaused(value);
}

void UITimer::AddDuration(float duration) {
    if (!m_TriggeredTimer) return;
    m_TriggeredTimer->Add(duration * TimeManager::SecondPerMinute);
    // The next tick may be a second away, and until then the label would go on saying that time is up.
    ShowRemainingTime();
}

// Needs a counter that exists; both callers check for it first.
void UITimer::ShowRemainingTime() {
    // The bound is included: with a duration of 180 and 170 gone, 10 seconds are left and the
    // label is already red.
    const bool warning = GetDuration() - GetEscapeTime() <= kWarningSeconds;
    m_TimmerText->text = m_TriggeredTimer->TimeStringRemainInMunite();
    m_TimmerText->color = warning ? kWarningColor : Color::White();
    if (!warning) return;

    SceneObject& label = m_TimmerText->Object();
    // Growing and shrinking take 0.15 seconds each, so a pulse is over well before the next
    // one-second tick.
    Tweens::NewSequence(label)
        .Append(Tweens::Scale(label, m_PunchScale, kPunchDuration))
        .Append(Tweens::Scale(label, Vector3(1), kPunchDuration));
}

}  // namespace strandix
