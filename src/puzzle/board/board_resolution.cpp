// Playing out what a move has found, step by step, until the board is quiet.
//
// A result is some tenths of a second old when its turn comes, and another resolution may have taken its dots
// meanwhile. Every sequence therefore passes over those that are no longer in play.
#include <array>
#include <string_view>

#include "common/audio/audio_manager.h"
#include "common/time/yield_delay.h"
#include "engine/core/log.h"
#include "puzzle/board/board.h"
#include "puzzle/board/board_effects.h"
#include "puzzle/levels/strandix_constants.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

constexpr float kSplitWindUp = 0.1f;
constexpr float kSplitDuration = 0.4f;
constexpr float kSplitEffectDelay = 0.5f;
// After its sequence, the dot that split is left to finish its animation.
constexpr float kSplitDotLinger = 0.5f;

std::string_view NameOf(Board::ActionResult action) {
    constexpr std::array kNames{"DoNothing", "Merge", "MergeThenSplit", "Split", "Teleport"};
    return kNames.at(static_cast<std::size_t>(action));
}

}  // namespace

Routine Board::AwaitInternalCheckBoard(std::optional<BoardCheckedResult> result) {
    if (!result) {
        InternalCheckBoardCondition();
        co_return;
    }

    ++m_RunningResolutions;
    if (m_IsTutorial) StartRoutine(AwaitKillHandTutorial());
    co_await YieldDelay::Wait(StrandixConstants::DotMoveDuration);

    while (result && result->actionResult != ActionResult::DoNothing) {
        Log::Info("boardResult {}", NameOf(result->actionResult));
        co_await AwaitSequence(*result);
        result = InternalCheckBoard();
        co_await YieldDelay::Scaled::WaitFor_0_Point_10_Sec;
    }

    if (m_IsTutorial) co_await AwaitEndTutorial();
    --m_RunningResolutions;
    InternalCheckBoardCondition();
}

Routine Board::AwaitSequence(BoardCheckedResult result) {
    switch (result.actionResult) {
        case ActionResult::MergeThenSplit: return AwaitMergeThenSplitCompleted(result);
        case ActionResult::Split: return AwaitSplitCompleted(result);
        case ActionResult::Teleport: return AwaitTeleportCompleted(result);
        default: return AwaitMergeCompleted(result);
    }
}

Routine Board::AwaitSplitCompleted(BoardCheckedResult result) {
    co_await YieldDelay::Wait(kSplitWindUp);

    AudioManager::Instance->PlaySound(SoundId::DotSplit, false, false);
    std::erase_if(result.sideDots, [this](const Ref<Dot>& dot) { return !IsInPlay(dot); });
    for (const auto& dot : result.sideDots) {
        SplitDot(*dot);
        const Vector3 particlePosition = dot->Object().Position();
        Tweens::DelayedCall(Object(), kSplitEffectDelay,
                            [particlePosition] { PlayEffect(BoardEffect::DotSplit, particlePosition); });
    }
    co_await YieldDelay::Wait(kSplitDuration);

    for (const auto& dot : result.sideDots) dot->Object().Destroy(kSplitDotLinger);
}

// The dot leaves play, and one dot of each of its colours takes its place, the first colour on top.
void Board::SplitDot(Dot& dot) {
    Land(dot);
    dot.OrderSortingOrder(Dot::kResolvingOrder);
    dot.Split();

    // A dot whose node is gone splits into nothing.
    int order = Dot::kRestingOrder;
    const NodeRuntime* node = FindNode(dot.nodeIndex);
    for (const DotColor color : node ? dot.dotColors : std::vector<DotColor>{}) {
        Dot* part = InternalAttachDot(color, *node);
        if (!part) continue;
        part->Split();
        part->OrderSortingOrder(order--);
    }
    std::erase(m_DotHandlers, Ref<Dot>(dot));
}

Routine Board::AwaitTeleportCompleted(BoardCheckedResult result) {
    co_await WaitFor::NextFrame();

    for (const auto& dot : result.sideDots) {
        if (!IsInPlay(dot)) continue;
        PlayEffect(BoardEffect::DisappearSparkle, dot->Object().Position());
        Land(*dot);
        dot->Appear();
        PlayEffect(BoardEffect::PopExplosion, dot->Object().Position());
    }
}

// What the resolutions had left to do when the board was hidden, without the waits and the fanfare.
void Board::FinishResolutions() {
    if (m_RunningResolutions > 0) {
        m_RunningResolutions = 0;
        for (const auto& dot : m_DotHandlers) Land(*dot);
        while (!m_Collections.empty()) EndCollection(m_Collections.front());

        while (const std::optional<BoardCheckedResult> result = InternalCheckBoard()) {
            if (result->actionResult == ActionResult::Split) {
                for (const auto& dot : result->sideDots) SplitDot(*dot);
            } else {
                EndCollection(BeginCollection(*result));
            }
        }
    }
    DestroyDotsOutOfPlay();
}

}  // namespace strandix
