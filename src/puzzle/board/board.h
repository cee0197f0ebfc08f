// The board holds the level being played: its nodes, lines and dots, the drag, and the rules that turn a move
// into merges, splits, teleports and at last a win or a loss, which it raises as GameStateChanged.
//
// A dot is in play while it is in m_DotHandlers, and stands on the node that its nodeIndex names. The rules
// change both at once and let the picture follow, because input stays live while a resolution plays and
// several resolutions may overlap.
//
// Hiding the board ends its routines. Once it is shown again it does at a stroke what they had left to do,
// unless it is released first.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "puzzle/board/board_host.h"
#include "puzzle/levels/level_data.h"

namespace strandix {

class Camera;
class ConnectionLine;
class Dot;
class Node;
class NodeRuntime;

class Board : public Component {
public:
    enum class ActionResult { DoNothing = 0, Merge = 1, MergeThenSplit = 2, Split = 3, Teleport = 4 };

    // What a position calls for.
    struct BoardCheckedResult {
        BoardCheckedResult() = default;
        explicit BoardCheckedResult(ActionResult actionResult) : actionResult(actionResult) {}

        ActionResult actionResult = ActionResult::DoNothing;
        // The centres of a merge, the dots to split, or the dots that jumped.
        std::vector<Ref<Dot>> sideDots;
    };

    // Told the map's own number, its countdown in minutes and its scale, as soon as the dots are there.
    using BuildCallback = std::function<void(int level, float time, float boardScale)>;

    // Builds map m_LevelIndex on a shown, empty board; start it as a routine of the board. A map that cannot
    // be played is reported, leaves the board empty and never calls back.
    Routine AwaitBuildLevel(BuildCallback callback);
    void LoadLevel(int levelIndex, BuildCallback callback);
    // Empties the board and ends all that was going on in it.
    void Release();

    int LevelIndex() const { return m_LevelIndex; }
    void EnableInput(bool value) { m_InputEnabled = value; }
    // No build, drag, resolution or check is under way, and every dot has come to rest.
    bool IsSettled() const;
    // A move that was let go has yet to reach its outcome: it is being resolved, or the check after it waits.
    bool IsResolving() const { return m_RunningResolutions > 0 || m_EndgameCoroutine.IsRunning(); }

    // Every dot turns grey, also those still to come; and gets its colours back.
    void DisplayBoardLoseState();
    void DisplayBoardContinueState();

    // The lookups give the first match in board order, or null.
    NodeRuntime* FindNode(int index) const;
    NodeRuntime* FindNode(Vector3 position) const;
    ConnectionLine* FindLine(const Node* node1, const Node* node2) const;
    ConnectionLine* FindLine(Vector3 positionNode1, Vector3 positionNode2) const;
    // The neighbours over the lines that let the dot, or the colour, pass.
    std::vector<NodeRuntime*> FindConnectedNode(const Node& targetNode, const Dot& relatedDot) const;
    std::vector<NodeRuntime*> FindConnectedNode(const Node& targetNode, DotColor color) const;
    // One of a portal's exits, picked at random.
    NodeRuntime* FindConnectedPortalNode(const Node& targetNode) const;
    const std::vector<Ref<NodeRuntime>>& GetAllNode() const { return m_NodeHandlers; }

    // The number of the map.
    int m_LevelIndex = 0;
    Ref<SceneObject> m_HandTutorial;
    Ref<IBoardHost> m_Host;
    std::vector<Ref<Dot>> m_DotHandlers;
    std::vector<Ref<NodeRuntime>> m_NodeHandlers;
    std::vector<Ref<ConnectionLine>> m_LineHandlers;
    // Switching it off ends a drag.
    bool m_InputEnabled = true;
    bool m_IsTutorial = false;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;

private:
    enum class BuildPhase { Done, Pieces, StartAnimation };

    // A merge or a merge-then-split, from when its dots leave play until the last of them is gone.
    struct Collection {
        ActionResult kind = ActionResult::Merge;
        std::vector<Ref<Dot>> needToCleanDots;
        std::vector<Ref<Dot>> centerCollectedDots;
        std::vector<Vector3> explodePositions;
        bool sidesAbsorbed = false;
    };

    // board.cpp
    void OnAnyDotDoAction(DotAction action);
    void CatchUp();
    void ReleasePieces();

    // board_lookup.cpp
    bool IsInPlay(const Ref<Dot>& dot) const;
    Dot* FindDot(int nodeIndex) const;
    bool HasFreeNode() const;

    // board_build.cpp
    std::optional<LevelData> ReadMap();
    void BuildNodes(const LevelData& level);
    void BuildLines(const LevelData& level);
    void BuildDots(const LevelData& level);
    void AnnounceLevel(const LevelData& level);
    Routine AwaitPlayStartAnim();
    void MarkPieces();
    void NumberPortals();
    void FinishBuild();

    // board_dots.cpp
    Dot* CloneDot();
    void PutInPlay(Dot& dot, const NodeRuntime& node);
    Dot* InternalAttachDot(DotColor dotColor, const NodeRuntime& releatedNode);
    bool CheckStackAtNode(NodeRuntime* node);
    void Land(Dot& dot);
    void DestroyDotsOutOfPlay();

    // board_input.cpp
    void PollPointer();
    void OnPointerDown(Vector2 position);
    void OnPointerMove(Vector2 position);
    void OnPointerUp(Vector2 position);
    void InternalSelectDot(Dot* dot);
    void Snap();
    std::optional<BoardCheckedResult> InternalReleaseDot(Dot* selectedDot, Vector3 targetPosition,
                                                         Vector3 startPosition, Vector3 endPosition,
                                                         Vector3 projectedPosition);
    void TurnRotatingLines();
    bool IsOccupied(Vector3 position) const;
    bool IsHolding(const Dot& dot) const;
    void CancelDrag();
    void ResetDrag();
    void DimNodes();

    // board_tutorial.cpp
    Routine AwaitPlayTutorial();
    Routine AwaitKillHandTutorial();
    Routine AwaitEndTutorial();
    bool CanTeach() const;
    void CloseTutorial();

    // board_matching.cpp
    std::optional<BoardCheckedResult> InternalCheckBoard() const;
    std::optional<BoardCheckedResult> InternalCheckTeleport();
    std::vector<Ref<Dot>> FindSideDots(const std::vector<NodeRuntime*>& neighbours, DotColor color) const;

    // board_resolution.cpp
    Routine AwaitInternalCheckBoard(std::optional<BoardCheckedResult> result);
    Routine AwaitSequence(BoardCheckedResult result);
    Routine AwaitSplitCompleted(BoardCheckedResult result);
    Routine AwaitTeleportCompleted(BoardCheckedResult result);
    void SplitDot(Dot& dot);
    void FinishResolutions();

    // board_merges.cpp
    Routine AwaitMergeCompleted(BoardCheckedResult result);
    Routine AwaitMergeThenSplitCompleted(BoardCheckedResult result);
    std::shared_ptr<Collection> BeginCollection(const BoardCheckedResult& result);
    void GatherAround(Dot& centre, Collection& collection);
    void AbsorbSides(Collection& collection);
    void AbsorbSidesAndSplit(Collection& collection);
    void ScheduleCollectEffect(const Collection& collection);
    void EndCollection(std::shared_ptr<Collection> collection);
    void Discard(Dot& dot);

    // board_outcome.cpp
    void InternalCheckBoardCondition();
    void CleanCheckBoardCondition();
    Routine DelayCheckBoardCondition();
    void Dress(Dot& dot) const;

    Ref<Camera> m_CachedCamera;
    BuildPhase m_BuildPhase = BuildPhase::Done;
    BuildCallback m_BuildCallback;

    // The drag. Positions are in world space.
    bool m_IsPointerDown = false;
    Ref<Dot> m_SelectedDot;
    // The dot that has just snapped to a node under a pointer that is still down.
    Ref<Dot> m_CachedSelectedDot;
    Tween m_Reselection;
    Vector3 m_StarterPoint{0};
    Vector3 m_NearestPoint{0};
    Vector3 m_DragPoint{0};
    std::vector<Vector3> m_ListVectorTo;

    int m_RunningResolutions = 0;
    std::vector<std::shared_ptr<Collection>> m_Collections;
    RoutineHandle m_EndgameCoroutine;
    bool m_IsLost = false;
    bool m_WasHidden = false;
};

}  // namespace strandix
