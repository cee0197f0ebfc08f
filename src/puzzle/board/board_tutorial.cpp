// The first map teaches the move. The pieces of one match are lifted above a dimming screen, a hand shows the
// way, and the countdown is held until the first resolution has settled.
#include <algorithm>
#include <array>

#include "common/look/sorting_layers.h"
#include "common/time/time_manager.h"
#include "puzzle/board/board.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/lines/connection_line.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

constexpr int kTutorialMap = 1;
constexpr std::array kLessonDots{4, 6, 8};
constexpr std::array kLessonNodes{4, 6, 7, 8};
constexpr std::array kLessonLines{407, 607, 708};

constexpr int kHandFrom = 4;
constexpr int kHandTo = 7;
constexpr float kHandDelay = 0.5f;
constexpr float kHandDuration = 1;
constexpr const char* kHandTween = "hand_tutorial";

bool IsAmong(int number, const auto& numbers) {
    return std::ranges::count(numbers, number) > 0;
}

void HoldCountdown(bool held) {
    if (auto countdown = TimeManager::Instance->GetTimeWorker("game_play_timer")) countdown->SetPaused(held);
}

}  // namespace

Routine Board::AwaitPlayTutorial() {
    m_IsTutorial = m_LevelIndex == kTutorialMap && CanTeach();
    if (!m_IsTutorial) co_return;

    m_Host->ShowTutorialScreen();
    HoldCountdown(true);

    for (const auto& dot : m_DotHandlers) {
        const bool inLesson = IsAmong(dot->nodeIndex, kLessonDots);
        dot->SetInteractable(inLesson);
        if (inLesson) dot->OrderSortingLayer(SortingLayers::UI);
        if (!inLesson && IsHolding(*dot)) CancelDrag();
    }
    for (const auto& line : m_LineHandlers) {
        if (IsAmong(line->m_HashKey, kLessonLines)) line->OrderSortingLayer(SortingLayers::UI);
    }
    for (const auto& node : m_NodeHandlers) {
        if (IsAmong(node->nodeIndex, kLessonNodes)) node->OrderSortingLayer(SortingLayers::UI);
    }

    m_HandTutorial->SetActive(true);
    m_HandTutorial->SetPosition(FindNode(kHandFrom)->Object().Position());
    Tweens::Move(*m_HandTutorial, FindNode(kHandTo)->Object().Position(), kHandDuration)
        .WithLoops(Tween::kForever)
        .WithDelay(kHandDelay)
        .WithId(kHandTween);
    co_await WaitFor::NextFrame();
}

// Dots can be moved during the start animation. A lesson whose move is no longer there might never end.
bool Board::CanTeach() const {
    const auto hasDot = [&](int nodeIndex) { return FindDot(nodeIndex) != nullptr; };
    return !m_IsLost && std::ranges::all_of(kLessonDots, hasDot) && FindNode(kHandTo) && !hasDot(kHandTo);
}

Routine Board::AwaitKillHandTutorial() {
    Tweens::Kill(kHandTween);
    co_await WaitFor::NextFrame();
    m_HandTutorial->SetActive(false);
}

Routine Board::AwaitEndTutorial() {
    CloseTutorial();
    // After a loss the countdown and the screens belong to the level's ending.
    if (!m_IsLost) {
        HoldCountdown(false);
        m_Host->ShowGameplayScreen();
    }

    for (const auto& dot : m_DotHandlers) {
        dot->OrderSortingLayer(SortingLayers::Dot);
        dot->SetInteractable(true);
    }
    for (const auto& line : m_LineHandlers) line->OrderSortingLayer(SortingLayers::Background);
    for (const auto& node : m_NodeHandlers) node->OrderSortingLayer(SortingLayers::Background);
    co_await WaitFor::NextFrame();
}

void Board::CloseTutorial() {
    m_IsTutorial = false;
    Tweens::Kill(kHandTween);
    m_HandTutorial->SetActive(false);
    m_Host->HideTutorialScreen();
}

}  // namespace strandix
