// Building a level from its file: nodes, lines and dots one frame apart, then the start animation that marks
// the special pieces.
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/collection_extension.h"
#include "common/pools/pool_manager.h"
#include "common/time/yield_delay.h"
#include "engine/core/log.h"
#include "engine/system/resources.h"
#include "puzzle/board/board.h"
#include "puzzle/board/board_effects.h"
#include "puzzle/levels/level_reader.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/lines/colored_line.h"
#include "puzzle/pieces/nodes/node_theme2.h"

namespace strandix {
namespace {

// A pool that yields nothing throws instead of giving null, so callers can fill in the piece at
// once.
template <class Piece>
Piece& TakePiece(const char* key, SceneObject& board) {
    auto* piece = PoolManager::Instance->Take<Piece>(key);
    if (!piece) throw std::logic_error(fmt::format("The board needs the pool \"{}\"", key));

    SceneObject& object = piece->Object();
    // The scale is reset to 1 under the new parent, so the piece takes its size from the board's
    // scale.
    object.SetParent(board, Keep::LocalPose);
    object.SetLocalScale(Vector3(1));
    object.SetActive(true);
    return *piece;
}

}  // namespace

void Board::LoadLevel(int levelIndex, BuildCallback callback) {
    m_LevelIndex = levelIndex;
    StartRoutine(AwaitBuildLevel(std::move(callback)));
}

Routine Board::AwaitBuildLevel(BuildCallback callback) {
    // Phase and callback are stored before the first wait, so FinishBuild finds both if the board
    // is hidden during it.
    m_BuildPhase = BuildPhase::Pieces;
    m_BuildCallback = std::move(callback);
    co_await WaitFor::NextFrame();

    const std::optional<LevelData> level = ReadMap();
    if (!level) co_return;
    BuildNodes(*level);
    co_await WaitFor::NextFrame();

    BuildLines(*level);
    co_await WaitFor::NextFrame();

    BuildDots(*level);
    AnnounceLevel(*level);
    co_await AwaitPlayStartAnim();
    co_await AwaitPlayTutorial();
}

// What the build had left to do when the board was hidden.
void Board::FinishBuild() {
    // Success here moves the phase on to StartAnimation in AnnounceLevel, so the second test then
    // holds too and one call does both parts. A refused map sets Done and skips it. The pieces are
    // built from the first node again, not from where the routine stopped.
    if (m_BuildPhase == BuildPhase::Pieces) {
        if (const std::optional<LevelData> level = ReadMap()) {
            BuildNodes(*level);
            BuildLines(*level);
            BuildDots(*level);
            AnnounceLevel(*level);
        }
    }
    if (m_BuildPhase == BuildPhase::StartAnimation) {
        MarkPieces();
        StartRoutine(AwaitPlayTutorial());
    }
}

// A map that is refused ends the build.
std::optional<LevelData> Board::ReadMap() {
    const std::string path = LevelFilePath(m_LevelIndex);
    try {
        const std::optional<std::string> text = Resources::ReadFile(path);
        if (!text) throw std::runtime_error("the file is missing or cannot be read");
        return ReadLevel(*text);
    } catch (const std::runtime_error& error) {
        Log::Notice("Cannot play {}: {}", path, error.what());
        m_BuildPhase = BuildPhase::Done;
        return std::nullopt;
    }
}

void Board::BuildNodes(const LevelData& level) {
    // A build that was cut short may have left some.
    ReleasePieces();
    // Depth keeps a scale of 1, so the nodes' local depths mean the same at every board scale.
    Object().SetLocalScale({level.boardScale, level.boardScale, 1});
    for (const NodeData& record : level.nodes) {
        auto& node = TakePiece<NodeTheme2>("node_2", Object());
        node.Object().SetName(fmt::format("Node_{}", record.nodeIndex));
        node.Object().SetLocalPosition(record.position);
        node.nodeIndex = record.nodeIndex;
        node.connections = record.connections;
        node.nodeColors = record.colors;
        node.stackPosition = record.stackPosition;
        node.stackColors = record.stackColors;
        node.SetNodeType(record.nodeType);
        node.UpdateStack();
        m_NodeHandlers.emplace_back(node);
    }
}

void Board::BuildLines(const LevelData& level) {
    for (const LineData& record : level.lines) {
        const int key = ConnectionLine::ComputeHash(record.nodeIndex1, record.nodeIndex2);
        const auto hasKey = [&](const Ref<ConnectionLine>& line) { return line->m_HashKey == key; };
        // Among fixed lines the first record of a key wins: a second one from 3 to 5 is dropped. A
        // rotating record is drawn whatever lines are there already.
        if (!record.IsRotating() && std::ranges::any_of(m_LineHandlers, hasKey)) continue;

        const bool colored = record.color != DotColor::None;
        auto& line =
            TakePiece<ConnectionLine>(colored ? "connection_line_color" : "connection_line_normal", Object());
        line.lineColor = record.color;
        line.DrawLine(record, m_NodeHandlers);
        m_LineHandlers.emplace_back(line);
    }
}

void Board::BuildDots(const LevelData& level) {
    for (const NodeData& record : level.nodes) {
        // A node without colours starts free. A missing original also leaves it free, where
        // TakePiece would throw.
        Dot* dot = record.colors.empty() ? nullptr : CloneDot();
        if (!dot) continue;

        dot->Init(record);
        dot->dotColors = record.colors;
        dot->SetState(record.nodeType == NodeType::Freeze ? DotState::Freeze : DotState::None);
        // BuildNodes has made a node for this same record, so the result is used unchecked. The
        // index must be 0 or more, since FindNode gives null below that.
        PutInPlay(*dot, *FindNode(record.nodeIndex));
    }
}

void Board::AnnounceLevel(const LevelData& level) {
    m_BuildPhase = BuildPhase::StartAnimation;
    // The member is emptied before the call, so the callback runs once, and a load that it starts
    // can store a new one without losing it.
    if (const BuildCallback callback = std::exchange(m_BuildCallback, nullptr))
        callback(level.level, level.time, level.boardScale);
}

Routine Board::AwaitPlayStartAnim() {
    co_await YieldDelay::Scaled::WaitFor_0_Point_50_Sec;
    MarkPieces();
}

void Board::MarkPieces() {
    for (const auto& node : m_NodeHandlers) {
        if (node->nodeType != NodeType::Freeze) continue;
        // BuildDots makes no dot from an empty colour list, so there is a first colour to take.
        if (const Dot* dot = FindDot(node->nodeIndex))
            node->SetFreeze(m_LineHandlers, dot->dotColors.front());
    }

    // Several lines can turn about one node, so the pivots are gathered first: three lines about
    // node 4 give one signal, not three.
    std::vector<NodeRuntime*> pivots;
    for (const auto& line : m_LineHandlers) {
        if (line.As<ColoredLine>()) line->Signal();
        NodeRuntime* pivot = line->m_IsRotated ? FindNode(line->m_NodeIndex1) : nullptr;
        if (pivot && std::ranges::count(pivots, pivot) == 0) pivots.push_back(pivot);
    }
    for (NodeRuntime* pivot : pivots) {
        PlayEffect(BoardEffect::RotateSignal, pivot->Object().Position());
        pivot->SetRotatable(true);
    }

    NumberPortals();
    m_BuildPhase = BuildPhase::Done;
}

// The portals that lead to one another, directly or through others, share a number. Groups are numbered in
// the order of their first portal on the board.
void Board::NumberPortals() {
    std::vector<NodeRuntime*> unnumbered;
    for (const auto& node : m_NodeHandlers) {
        if (node->nodeType == NodeType::Portal) unnumbered.push_back(node.Get());
    }

    // With portals 1, 2, 3 and 4, where 1 leads to 3 and 2 to 4, the first round gathers 1 and 3
    // as number 0, the second 2 and 4 as number 1.
    for (int number = 0; !unnumbered.empty(); ++number) {
        std::vector<NodeRuntime*> group{CollectionExtension::FirstThenRemove(unnumbered)};
        // The group grows while it is walked, so the loop goes by index and reads the size anew;
        // appending may move the vector's storage.
        for (std::size_t next = 0; next < group.size(); ++next) {
            const NodeRuntime& member = *group[next];
            const auto joined = [&](const NodeRuntime* other) {
                return std::ranges::count(member.connections, other->nodeIndex) > 0 ||
                       std::ranges::count(other->connections, member.nodeIndex) > 0;
            };
            std::ranges::copy_if(unnumbered, std::back_inserter(group), joined);
            // The same test removes what was just copied, so no portal joins two groups and the
            // outer loop runs out of portals.
            std::erase_if(unnumbered, joined);
        }
        for (NodeRuntime* portal : group) portal->SetPortalIndex(number);
    }
}

}  // namespace strandix
