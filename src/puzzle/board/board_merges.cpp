// The two sequences that collect dots. In both, the side dots slide into their centre, and all of them leave
// play at once. In a merge the centre then bursts; in a merge-then-split its other colours stay as new dots.
#include <memory>
#include <vector>

#include "common/audio/audio_manager.h"
#include "common/time/yield_delay.h"
#include "engine/system/haptics.h"
#include "puzzle/board/board.h"
#include "puzzle/board/board_effects.h"
#include "puzzle/board/dot_list.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/lines/connection_line.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

// All from the moment at which the side dots are absorbed.
constexpr float kSideDotLinger = 0.1f;
constexpr float kCollectEffectDelay = 0.3f;
constexpr float kMergeDuration = 0.6f;
constexpr float kMergeThenSplitDuration = 0.9f;

constexpr int kShakeIntensity = 50;
constexpr float kShakeDuration = 0.1f;

}  // namespace

Routine Board::AwaitMergeCompleted(BoardCheckedResult result) {
    const std::shared_ptr<Collection> collection = BeginCollection(result);
    co_await YieldDelay::Scaled::WaitFor_0_Point_50_Sec;

    AbsorbSides(*collection);
    ScheduleCollectEffect(*collection);
    co_await YieldDelay::Wait(kMergeDuration);

    EndCollection(collection);
}

Routine Board::AwaitMergeThenSplitCompleted(BoardCheckedResult result) {
    const std::shared_ptr<Collection> collection = BeginCollection(result);
    co_await YieldDelay::Scaled::WaitFor_0_Point_50_Sec;

    AbsorbSidesAndSplit(*collection);
    AudioManager::Instance->PlaySound(SoundId::DotSplit, false, false);
    ScheduleCollectEffect(*collection);
    co_await YieldDelay::Wait(kMergeThenSplitDuration);

    EndCollection(collection);
}

std::shared_ptr<Board::Collection> Board::BeginCollection(const BoardCheckedResult& result) {
    auto collection = m_Collections.emplace_back(std::make_shared<Collection>());
    collection->kind = result.actionResult;
    auto& sides = collection->needToCleanDots;
    auto& centres = collection->centerCollectedDots;

    // What is left of one centre may slide into a later one, and is then on both lists.
    for (const auto& centre : result.sideDots) {
        if (IsInPlay(centre) && !Contains(sides, centre)) GatherAround(*centre, *collection);
    }

    for (const auto* dots : {&sides, &centres}) {
        for (const auto& dot : *dots) {
            dot->SetInteractable(false);
            std::erase(m_DotHandlers, dot);
        }
    }
    for (const auto& centre : centres) collection->explodePositions.push_back(centre->Object().Position());
    return collection;
}

// The centre loses each colour that still matches. The lines of all its colours serve for every one of them.
void Board::GatherAround(Dot& centre, Collection& collection) {
    const NodeRuntime* node = FindNode(centre.nodeIndex);
    if (!node) return;
    const std::vector<NodeRuntime*> neighbours = FindConnectedNode(*node, centre);
    const Vector3 target = node->Object().Position();

    for (auto color = centre.dotColors.begin(); color != centre.dotColors.end();) {
        const std::vector<Ref<Dot>> sides = FindSideDots(neighbours, *color);
        if (sides.empty()) {
            ++color;
            continue;
        }
        for (const auto& side : sides) {
            Land(*side);
            side->Merge(target, side->Object().Position(), target);
            if (ConnectionLine* line = FindLine(node, FindNode(side->nodeIndex))) line->Signal();
            AddOnce(collection.needToCleanDots, side);
        }
        Land(centre);
        AddOnce(collection.centerCollectedDots, centre);
        color = centre.dotColors.erase(color);
    }
    centre.OrderSortingOrder(Dot::kResolvingOrder);
}

void Board::AbsorbSides(Collection& collection) {
    for (const auto& side : collection.needToCleanDots) {
        CheckStackAtNode(FindNode(side->nodeIndex));
        side->Object().Destroy(kSideDotLinger);
    }
    for (const auto& centre : collection.centerCollectedDots) centre->Merge();
    collection.sidesAbsorbed = true;
}

void Board::AbsorbSidesAndSplit(Collection& collection) {
    for (const auto& centre : collection.centerCollectedDots) {
        if (const NodeRuntime* node = FindNode(centre->nodeIndex)) {
            for (const DotColor color : centre->dotColors) {
                if (Dot* leftover = InternalAttachDot(color, *node)) leftover->Appear();
            }
        }
        centre->Split();
    }
    for (const auto& side : collection.needToCleanDots) Discard(*side);
    collection.sidesAbsorbed = true;
}

void Board::ScheduleCollectEffect(const Collection& collection) {
    Tweens::DelayedCall(Object(), kCollectEffectDelay, [this, positions = collection.explodePositions] {
        for (const Vector3 position : positions) PlayEffect(BoardEffect::DotExplode, position);
        m_Host->ShakeCamera(kShakeIntensity, kShakeDuration);
        AudioManager::Instance->PlaySound(SoundId::DotCollected, false, false);
        Haptics::Play(HapticEffect::Selection);
    });
}

// From whichever point the collection has reached.
void Board::EndCollection(std::shared_ptr<Collection> collection) {
    if (!collection->sidesAbsorbed) {
        if (collection->kind == ActionResult::Merge) {
            AbsorbSides(*collection);
        } else {
            AbsorbSidesAndSplit(*collection);
        }
    }
    // A centre that slid into a later one has gone with the side dots.
    for (const auto& centre : collection->centerCollectedDots) {
        if (centre && !Contains(collection->needToCleanDots, centre)) Discard(*centre);
    }
    std::erase(m_Collections, collection);
}

// A collected dot goes for good, and its node is refilled unless another dot stands there by now.
void Board::Discard(Dot& dot) {
    if (!FindDot(dot.nodeIndex)) CheckStackAtNode(FindNode(dot.nodeIndex));
    dot.Object().Destroy();
}

}  // namespace strandix
