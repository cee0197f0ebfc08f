/*
 * Turns small maps into level files, has the real board load them and plays them through the
 * pointer. A map is gathered as level data and written as JSON into the stage's assets, where the
 * board finds it by number. The pointer helpers take their coordinates from the nodes as built, so
 * they follow the scale and places a map sets. Results are read back from the board's own lists
 * and pieces, and from the game state events, which end up in the fake game. A map has to be built
 * before the pointer helpers and lookups can be used on it.
 */
#include "board_fixture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "common/audio/audio_builder.h"
#include "common/flow/event_delegate.h"
#include "common/pools/pool_manager.h"
#include "common/time/time_manager.h"
#include "engine/core/json.h"
#include "engine/graphics/camera.h"
#include "puzzle/board/board_builder.h"
#include "puzzle/pieces/effects/pooled_particle.h"
#include "puzzle/pieces/templates/piece_templates.h"

namespace strandix {

// Finds the node by binary search, so the list has to stay sorted by number; a new node goes in
// where the search ended. Its grid place comes from the number: node 6 is in column 2 and row 1,
// which gives x = 2 * 2 - 3 = 1 and y = 3 - 1 * 2 = 1. Another call may insert a node, so callers
// use the reference at once and do not keep it.
NodeData& TestMap::NodeAt(int index) {
    const auto place = std::ranges::lower_bound(m_Level.nodes, index, {}, &NodeData::nodeIndex);
    if (place != m_Level.nodes.end() && place->nodeIndex == index) return *place;
    return *m_Level.nodes.insert(place, {index, {index % 4 * 2 - 3, 3 - index / 4 * 2, 0}});
}

TestMap& TestMap::Path(std::initializer_list<int> nodes, DotColor color) {
    for (const int node : nodes) NodeAt(node);
    for (auto node = nodes.begin() + 1; node != nodes.end(); ++node)
        m_Level.lines.push_back({node[-1], *node, color});
    return *this;
}

TestMap& TestMap::Rotating(int pivot, std::vector<int> targets) {
    NodeAt(pivot);
    for (const int node : targets) NodeAt(node);
    // A rotating line is written with the pivot at both ends, and the nodes it turns through, in
    // order, as its connections.
    m_Level.lines.push_back({pivot, pivot, None, std::move(targets)});
    return *this;
}

TestMap& TestMap::Put(DotColor color, std::initializer_list<int> nodes) {
    for (const int node : nodes) PutMixed({color}, node);
    return *this;
}

// Replaces whatever colours the node had, so a test can start from MatchMap and then change one of
// its dots.
TestMap& TestMap::PutMixed(std::vector<DotColor> colors, int node) {
    NodeAt(node).colors = std::move(colors);
    return *this;
}

// The first colour is the first to come out when the node is left or cleared.
TestMap& TestMap::Stack(int node, std::vector<DotColor> colors) {
    NodeAt(node).stackColors = std::move(colors);
    return *this;
}

TestMap& TestMap::Freeze(int node) {
    NodeAt(node).nodeType = NodeType::Freeze;
    return *this;
}

TestMap& TestMap::Portal(int node, std::vector<int> exits) {
    NodeAt(node).nodeType = NodeType::Portal;
    NodeAt(node).connections = std::move(exits);
    return *this;
}

TestMap& TestMap::Place(int node, Vector3 position) {
    NodeAt(node).position = position;
    return *this;
}

TestMap& TestMap::Scale(float scale) {
    m_Level.boardScale = scale;
    return *this;
}

// The level number and the time are fixed. A number that differs from the one in the file name
// lets a test see which of the two the board passes on. The entry for the lines comes into being
// with the first line, so a map without lines has none.
std::string TestMap::ToJson() const {
    Json level{{"level", 77}, {"time", 1.5}, {"boardScale", m_Level.boardScale}};
    for (const NodeData& node : m_Level.nodes) {
        level["nodes"].push_back(
            {{"nodeIndex", node.nodeIndex},
             {"position", {{"x", node.position.x}, {"y", node.position.y}, {"z", node.position.z}}},
             {"colors", node.colors},
             {"nodeType", node.nodeType},
             {"connections", node.connections},
             {"stackPosition", {{"x", 0.6}, {"y", 0.6}}},
             {"stackColors", node.stackColors}});
    }
    for (const LineData& line : m_Level.lines) {
        level["lines"].push_back({{"nodeIndex1", line.nodeIndex1},
                                  {"nodeIndex2", line.nodeIndex2},
                                  {"color", line.color},
                                  {"connections", line.connections}});
    }
    return level.dump();
}

TestMap MatchMap(std::vector<DotColor> centre) {
    return TestMap().Path({0, 1, 2}).Path({1, 5}).Put(Red, {0, 2}).PutMixed(std::move(centre), 5);
}

// Strength and length are checked here for every shake, which leaves the tests just the count to
// look at.
void FakeGame::ShakeCamera(int intensity, float duration) {
    EXPECT_EQ(intensity, 50);
    EXPECT_FLOAT_EQ(duration, 0.1f);
    ++shakes;
}

BoardTest::BoardTest() {
    stage.Add<Camera>();
    stage.Add<TimeManager>().AddTimeWorker(game);
    Scene::Build("Audio", BuildAudioManager);
    Scene::Build("Pools", [](SceneObject& object) {
        object.Add<PoolManager>().m_PoolInfoDict = BuildPieceTemplates(object);
    });
    Scene::Build("Board", [&](SceneObject& object) { board = BuildBoard(object, game); });
    // A win has to come without a message and a loss with one. Any other state, or a mismatch of
    // the two, fails the running test from inside this handler.
    EventDelegate::GameStateChanged.Subscribe(game, [this](GameState state, std::string_view message) {
        EXPECT_EQ(state, message.empty() ? GameState::Win : GameState::Lose);
        game.outcomes.emplace_back(message.empty() ? "win" : message);
    });
    stage.Step();
}

// The outcomes are cleared before the release, so anything the old attempt still reports during
// the release or later shows up as an outcome of the new one.
void BoardTest::StartBuild(const TestMap& map, int number) {
    stage.assets.Write(fmt::format("Levels/Level_{}.json", number), map.ToJson());
    game.outcomes.clear();
    board->Release();
    board->LoadLevel(number, [this](int, float, float) { ++buildsAnnounced; });
}

void BoardTest::Open(const TestMap& map, int number) {
    StartBuild(map, number);
    Settle();
}

// A failed assertion leaves just this function. The test then goes on with a board that has not
// settled, so later failures may follow from this one.
void BoardTest::Settle() {
    ASSERT_TRUE(stage.WaitUntil([&] { return board->IsSettled(); })) << "the board never settled";
}

// The dots turn grey while the board is still active, and it is hidden last. Continue goes the
// other way and shows the board before it asks for the continue state.
void BoardTest::TimeOut() {
    board->m_InputEnabled = false;
    board->DisplayBoardLoseState();
    board->Object().SetActive(false);
}

void BoardTest::Continue() {
    board->m_InputEnabled = true;
    board->Object().SetActive(true);
    board->DisplayBoardContinueState();
}

Vector2 BoardTest::At(int node) const {
    return NodeAt(node).Object().Position();
}

void BoardTest::Pull(int from, int to, float fraction) {
    stage.Press(At(from));
    stage.Hold(Along(from, to, fraction));
}

void BoardTest::Drag(int from, int to, float fraction) {
    Pull(from, to, fraction);
    stage.Release(Along(from, to, fraction));
}

void BoardTest::Play(int from, int to) {
    Drag(from, to);
    Settle();
}

// Sorts a copy, so the board's own order is left alone. The sort is stable: two dots on one node
// appear in the board's order, as in "0:Blue 0:Red". An empty board gives an empty string.
std::string BoardTest::Dots() const {
    auto dots = board->m_DotHandlers;
    std::ranges::stable_sort(dots, {}, [](const Ref<Dot>& dot) { return dot->nodeIndex; });
    std::vector<std::string> words;
    for (const auto& dot : dots) words.push_back(fmt::format("{}:{}", dot->nodeIndex, dot->ToString()));
    return fmt::format("{}", fmt::join(words, " "));
}

// Where dots share a node, this is the first of them in the board's order. The exception for a
// missing dot fails the test with the dots that are there.
DotTheme3& BoardTest::DotOn(int node) const {
    for (const auto& dot : board->m_DotHandlers) {
        if (dot->nodeIndex == node) return dynamic_cast<DotTheme3&>(*dot);
    }
    throw std::logic_error(fmt::format("no dot on node {} among {}", node, Dots()));
}

NodeTheme2& BoardTest::NodeAt(int index) const {
    return dynamic_cast<NodeTheme2&>(*Ref<NodeRuntime>(board->FindNode(index)));
}

ConnectionLine& BoardTest::LineAt(int from, int to) const {
    return *Ref<ConnectionLine>(board->FindLine(&NodeAt(from), &NodeAt(to)));
}

float BoardTest::Glow(int from, int to) const {
    return LineAt(from, to).m_LineTransform->Get<Renderer>()->GetMaterial().GetFloat(GlowingLine::KeyGlow);
}

bool BoardTest::IsLit(int node) const {
    return NodeAt(node).m_DotAnimator->IsIn(NodeTheme2::AnimHashSignal);
}

int BoardTest::PortalNumber(int node) const {
    const auto& looks = NodeAt(node).m_Portals;
    const auto shown = std::ranges::find_if(looks, &SceneObject::IsActive);
    return shown == looks.end() ? -1 : int(shown - looks.begin());
}

int BoardTest::FreezeMarks(int node) const {
    return int(std::ranges::count_if(NodeAt(node).m_FreezeNuts, &SceneObject::IsActive));
}

std::vector<Vector2> BoardTest::Effects(std::string_view key) const {
    std::vector<Vector2> positions;
    for (const PooledParticle* effect : Scene::Root().GetInChildren<PooledParticle>()) {
        if (effect->IsLive() && effect->GetKey() == key) positions.emplace_back(effect->Object().Position());
    }
    return positions;
}

// Can exceed the number of dots in play, because a dot that has been taken leaves the board's list
// before its object is gone.
std::size_t BoardTest::DotObjects() const {
    return board->Object().GetInChildren<Dot>(true).size();
}

// Meant for a board that has settled. Before that, taken dots may still have objects, and a dot
// that is travelling or just appearing would fail the checks on place or on answering a press.
void BoardTest::ExpectTidy() const {
    EXPECT_EQ(DotObjects(), board->m_DotHandlers.size());
    for (const auto& dot : board->m_DotHandlers) {
        SCOPED_TRACE(dot->Object().Name());
        EXPECT_LT(Distance2D(dot->Object().Position(), At(dot->nodeIndex)), 0.002f);
        EXPECT_EQ(dot->Object().WorldScale(), board->Object().WorldScale());
        EXPECT_TRUE(dot->IsInteractable());
    }
}

}  // namespace strandix
