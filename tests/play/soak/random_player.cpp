/*
 * Drives the whole game through a headless host by drawing one weighted whim after another until
 * the requested game time is used up. Whims that play a level through reach it by way of
 * FindWayOn, and LetBoardSettle hands a board at rest to the referee. Everything draws from the
 * same random stream, so one draw more or less changes all that follows for a seed. A fault from
 * the game, the referee or the player's own waiting ends up in Play, which adds the report.
 */
#include "play/soak/random_player.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/system/resources.h"
#include "play/whole_game.h"
#include "puzzle/pieces/dots/dot.h"
#include "puzzle/pieces/nodes/node_runtime.h"
#include "support/stage.h"

namespace strandix {
namespace {

constexpr int kLastMap = 60;
constexpr int kLastLevel = 560;
// So far along a line that no other neighbour is nearer.
constexpr float kSureShare = 0.9f;
// A dot that has split outlives its resolution by half a second.
constexpr float kAfterglow = 0.6f;

// What leads towards play, in the order in which a player would look for it.
constexpr std::array kWaysOn{"AdClose", "OnButtonCloseClicked", "OnButtonBackClicked", "OnButtonNextClicked",
                             "OnButtonRetryClicked"};

// Asks for exactly one screen, so a second one on top of the board counts as out of play even
// though the level has not ended.
bool IsInPlay(const GameSnapshot& state) {
    const bool hasEnded = state.gameState == GameState::Win || state.gameState == GameState::Lose;
    return !hasEnded && state.screens.size() == 1 && !state.buttons.contains("AdClose") &&
           (state.Shows("UIGameplay") || state.Shows("UITutorial"));
}

}  // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed) : m_Seed(seed), m_Random(seed) {}

// The time is tested only between whims, so the last one runs to its end and may overshoot. The
// closing FindWayOn makes the run fail if that whim left the player somewhere without a way back.
void RandomPlayer::Play(double seconds) {
    try {
        Relaunch();
        while (m_Seconds < seconds) Act();
        FindWayOn();
    } catch (const std::exception& fault) {
        throw std::runtime_error(Report(fault.what()));
    }
}

void RandomPlayer::Act() {
    struct Whim {
        int weight;
        const char* name;
        void (RandomPlayer::*act)();
    };
    static constexpr std::array kWhims{
        Whim{4, "solve the level", &RandomPlayer::SolveLevel},
        Whim{7, "race the clock", &RandomPlayer::RaceTheClock},
        Whim{4, "play a crowded map", &RandomPlayer::PlayCrowdedMap},
        Whim{10, "move at random", &RandomPlayer::MoveAtRandom},
        Whim{6, "scribble", &RandomPlayer::Scribble},
        Whim{12, "press buttons", &RandomPlayer::PressButtons},
        Whim{4, "use the panel", &RandomPlayer::UsePanel},
        Whim{3, "idle", &RandomPlayer::Idle},
        Whim{2, "go away", &RandomPlayer::GoAway},
        Whim{1, "resize", &RandomPlayer::Resize},
        Whim{1, "restart the app", &RandomPlayer::Relaunch},
        Whim{3, "start elsewhere", &RandomPlayer::RelaunchElsewhere},
    };
    // Repeats serve as weights: of nine entries three are steady, three slow, one racing and two
    // stuttering.
    static constexpr std::array kPaces{Pace::Steady, Pace::Steady,     Pace::Steady,
                                       Pace::Slow,   Pace::Slow,       Pace::Slow,
                                       Pace::Racing, Pace::Stuttering, Pace::Stuttering};

    int total = 0;
    for (const Whim& whim : kWhims) total += whim.weight;
    // The upper bound is exclusive, so with weights that add up to 57 the draw is 0 to 56 and some
    // whim always takes it below zero. A draw of 12 becomes 8, then 1, then -3, and falls on the
    // crowded map.
    int draw = m_Random.Range(0, total);
    const Whim& whim =
        *std::ranges::find_if(kWhims, [&](const Whim& each) { return (draw -= each.weight) < 0; });

    m_Pace = AnyOf(kPaces);
    Note(fmt::format("{} (pace {})", whim.name, static_cast<int>(m_Pace)));
    (this->*whim.act)();
}

void RandomPlayer::SolveLevel() {
    // Without this the restart in PlaySolution could load a map that an earlier whim had altered.
    std::filesystem::remove_all(m_AlteredMaps.Path() / "Levels");
    PlaySolution();
    if (Look().gameState != GameState::Win) return;

    // The win screen is left by itself for up to three seconds. Half the time it then stays open,
    // for the next whim to deal with.
    Wait(m_Random.Range(0.0f, 3.0f));
    if (Chance(0.5f)) Tap("OnButtonSkipClicked");
}

// The packaged maps leave plenty of time. With seconds on the clock it runs out in mid-merge.
void RandomPlayer::RaceTheClock() {
    // That is 0.6 to 15 seconds.
    const float minutes = m_Random.Range(0.01f, 0.25f);
    Note(fmt::format("{} minutes", minutes));
    // The change must come before PlaySolution, whose restart loads the map again.
    AlterMap([&](Json& map) { map["time"] = minutes; });
    PlaySolution();
    WatchAdvertisement();
}

// With stacks under every dot, the board fills up; if they are alike, matches come by chance and overlap.
void RandomPlayer::PlayCrowdedMap() {
    // Drawn once for the whole map. At 0 the added colours are all random and the time stays as it
    // was; at 0.6 most of them repeat the node's first colour, and the clock is often shortened as
    // well.
    const float shareAlike = AnyOf(std::array{0.0f, 0.6f});
    AlterMap([&](Json& map) {
        for (Json& node : map["nodes"]) {
            // Nodes without colours get no stack. Where a node has no stackColors yet, the access
            // creates a null, which the first push_back turns into an array.
            for (int depth = node.contains("colors") ? 3 : 0; depth > 0; --depth)
                node["stackColors"].push_back(Chance(shareAlike) ? node["colors"][0]
                                                                 : Json(m_Random.Range(1, 9)));
        }
        // Three to twelve seconds.
        if (Chance(shareAlike)) map["time"] = m_Random.Range(0.05f, 0.2f);
    });
    RestartLevel();
    // Stops early once the level is lost, won or covered by another screen.
    for (int round = 0; round < 4 && IsInPlay(Look()); ++round) MoveAtRandom();
    WatchAdvertisement();
}

void RandomPlayer::AlterMap(const std::function<void(Json&)>& alter) {
    // Comes first because the map to alter is that of the level the player ends up in.
    FindWayOn();
    const std::string file = fmt::format("Levels/Level_{}.json", Look().map);
    // Must come before the read, which would otherwise find the previous alteration and add to it.
    // As the whole folder goes, at most one map is altered at a time. The new file counts only
    // once the level is loaded again, so callers restart afterwards.
    std::filesystem::remove_all(m_AlteredMaps.Path() / "Levels");
    Json map = Json::parse(Resources::ReadFile(file).value());
    alter(map);
    m_AlteredMaps.Write(file, map.dump());
}

void RandomPlayer::PlaySolution() {
    // Only a restarted level can be held to a win. In the tutorial, or if the restart did not
    // take, the moves are merely tried.
    const bool isFresh = RestartLevel();
    if (isFresh && Chance(0.6f)) return PlaySolutionWithCare();

    // The hasty way: it does not wait for the board between moves, and an interruption may even
    // leave the level. The map is looked up once, so the moves stay those of the level at the
    // start, and any outcome will do.
    for (const auto& [from, to] : SolutionOf(Look().map)) {
        Wait(m_Random.Range(0.0f, 1.2f));
        if (Chance(0.05f)) Interrupt();
        Drag(from, to, kSureShare);
        LetGo();
    }
    LetBoardSettle();
}

// This must win at any frame rate, and also when a time-out and a continue come between two moves.
void RandomPlayer::PlaySolutionWithCare() {
    if (!LetBoardSettle()) return;
    for (const auto& [from, to] : SolutionOf(Look().map)) {
        Drag(from, to, kSureShare);
        LetGo();
        // The time may have run out before the move counted.
        if (!IsInPlay(Look())) return;

        // False means that the level has ended or is covered. After a win WatchAdvertisement
        // returns at once and the second check ends the method; after a loss that was continued,
        // the second check succeeds and the next move follows.
        if (LetBoardSettle()) continue;
        WatchAdvertisement();
        if (!LetBoardSettle()) return;
    }
    // Reached only when all moves are made and the level is still in play.
    throw std::runtime_error("the solution did not win");
}

// Mostly along a line, by any share of it, and often without lifting the finger or waiting for the board.
void RandomPlayer::MoveAtRandom() {
    const Board& board = *m_Game->Game().board;
    // One to fifteen moves. The dots are checked before each, since a move or an interruption may
    // have cleared them and AnyOf needs at least one item.
    for (int moves = m_Random.Range(1, 16); moves > 0 && !board.m_DotHandlers.empty(); --moves) {
        // The dot is read only before Drag runs any frames, because it may be gone after them.
        const Dot& dot = *AnyOf(board.m_DotHandlers);
        const auto neighbours = board.FindConnectedNode(*board.FindNode(dot.nodeIndex), dot);
        // One time in ten the target is any node at all, connected or not, even the dot's own.
        const int to = neighbours.empty() || Chance(0.1f) ? AnyOf(board.m_NodeHandlers)->nodeIndex
                                                          : AnyOf(neighbours)->nodeIndex;
        // A share below 0 asks for a pull away from the target, one above 1 for a drag beyond it.
        Drag(dot.nodeIndex, to, Chance(0.4f) ? 1 : m_Random.Range(-0.2f, 1.5f));

        if (Chance(0.2f)) Wait(m_Random.Range(0.0f, 1.0f));
        if (Chance(0.04f)) Interrupt();
        // Otherwise the finger stays down, and the next drag jumps to its start without a release
        // in between.
        if (Chance(0.85f)) LetGo();
        if (Chance(0.5f)) Wait(m_Random.Range(0.0f, 0.6f));
    }
    if (Chance(0.6f)) LetBoardSettle();
}

void RandomPlayer::Scribble() {
    for (int strokes = m_Random.Range(1, 40); strokes > 0; --strokes) {
        const auto& nodes = m_Game->Game().board->m_NodeHandlers;
        // The test for an empty list comes first, so that AnyOf is not asked to pick from nothing.
        const Vector2 pixel = nodes.empty() || Chance(0.5f) ? AnyPixel() : PlaceOf(AnyOf(nodes)->nodeIndex);
        // Each stroke is a single frame. The last may leave the finger down for whatever comes
        // next.
        Point(pixel, Chance(0.7f));
    }
}

void RandomPlayer::PressButtons() {
    for (int presses = m_Random.Range(1, 8); presses > 0; --presses) {
        // Looks again for every press, since the last one may have changed the screen. The buttons
        // are a copy, so name and place stay valid while Tap runs frames.
        if (const auto buttons = Look().buttons; !buttons.empty()) {
            const auto& [name, place] = AnyOf(buttons);
            Tap(name);
            // A second click on the same spot, whatever is there by now.
            if (Chance(0.2f)) Click(place);
        }
        if (Chance(0.7f)) Wait(m_Random.Range(0.0f, 1.0f));
    }
}

// Does nothing where the panel is out of reach. Otherwise it types a level from 1 to 119 or, one
// time in five, an odd entry, and half the time leaves it unconfirmed.
void RandomPlayer::UsePanel() {
    if (!Tap("DevPanel") || !Tap("LevelInput")) return;
    static constexpr std::array kOddLevels{"",           "0",           "-3",  "561",
                                           "2147483647", "99999999999", "ten", "\xff\xfe"};
    const std::string level =
        Chance(0.2f) ? AnyOf(kOddLevels) : fmt::to_string(m_Random.Range(1, 2 * kLastMap));
    // The backspaces clear what the field held before.
    m_Game->Host().Type(std::string(32, '\b') + level);
    if (Chance(0.5f)) Tap("OnButtonGotoLevelClicked");
}

// When the level has just been lost: takes the offer, and sometimes closes the advertisement too soon.
void RandomPlayer::WatchAdvertisement() {
    if (Look().gameState != GameState::Lose) return;
    Wait(1.5f);
    if (!Tap("OnButtonContinueClicked")) return;

    if (Chance(0.1f)) GoAway();
    // The full six seconds four times in five; a shorter wait may find no AdClose yet, and then
    // the tap does nothing.
    Wait(Chance(0.8f) ? 6 : m_Random.Range(0.0f, 6.0f));
    Tap("AdClose");
    Wait(0.1f);
}

void RandomPlayer::Idle() {
    Wait(m_Random.Range(0.0f, 4.0f));
    WatchAdvertisement();
}

void RandomPlayer::GoAway() {
    static constexpr std::array kAbsences{0.01f, 5.0f, 600.0f, 100'000.0f};
    Note("pause");
    m_Referee.Count("pause");
    // Steps the host directly instead of through Frame, so the absence, up to 100,000 seconds in
    // one step, adds nothing to m_Seconds and is not watched by the referee until the next frame.
    m_Game->Host().Pause();
    // The finger counts as lifted from here on, so a later LetGo sends no release of its own.
    m_Pointer.down = false;
    m_Game->Host().Step(AnyOf(kAbsences));
    // Set before Resume, so that the game comes back to a network that may have gone or returned
    // meanwhile.
    m_System.online = Chance(0.8f);
    m_Game->Host().Resume();
}

void RandomPlayer::Resize() {
    static constexpr std::array kSizes{Vector2Int{540, 960}, Vector2Int{270, 480}, Vector2Int{300, 900},
                                       Vector2Int{640, 360}, Vector2Int{333, 334}, Vector2Int{90, 160}};
    const Vector2Int size = AnyOf(kSizes);
    Note(fmt::format("resize to {}x{}", size.x, size.y));
    m_Referee.Count("resize");
    m_Game->Host().Resize(size);
}

// What may come between the player and the board at any moment.
void RandomPlayer::Interrupt() {
    static constexpr std::array kInterruptions{&RandomPlayer::GoAway, &RandomPlayer::Resize,
                                               &RandomPlayer::PressButtons, &RandomPlayer::PressButtons};
    (this->*AnyOf(kInterruptions))();
}

void RandomPlayer::Relaunch() {
    // Read before the reset, as the clock goes with the game. Time thus runs on across restarts,
    // and m_Data keeps what was saved.
    const UtcTime now = m_Game ? m_Game->Host().Clock().Now() : kTestStartTime;
    m_Game.reset();
    m_Pointer = {};
    m_Game.emplace(
        Options{.size = Vector2Int(270, 480),
                .dataFolder = m_Data.Path(),
                .devPanel = m_Seed % 3 == 0,
                .seed = m_Random.Next()},
        HeadlessSettings{
            .engine = {.assetFolders = {m_AlteredMaps.Path()}}, .startTime = now, .system = &m_System});
    // Must come before the first frame, which the referee would otherwise compare with the state
    // of the game before.
    m_Referee.WatchLaunch();
    Frame();
    Look();
}

void RandomPlayer::RelaunchElsewhere() {
    static constexpr std::array kLandmarks{1, 10, kLastMap, kLastLevel, kLastLevel + 1};
    // Bounds are exclusive: mostly 1 to 59, sometimes 1 to 559, and one time in five a landmark,
    // which may lie past the last level.
    const int level =
        Chance(0.2f) ? AnyOf(kLandmarks) : m_Random.Range(1, Chance(0.8f) ? kLastMap : kLastLevel);
    Note(fmt::format("at level {}", level));
    User().SetProgressionLevel(level);
    // Without this the referee would take the jump for unearned progress at the first frame.
    m_Referee.ExpectLevel(level);
    Relaunch();
}

// The tutorial has no button for it.
bool RandomPlayer::RestartLevel() {
    FindWayOn();
    const bool restarted = Tap("OnButtonSettingClicked") && Tap("OnButtonResetClicked");
    // Right after a reset the old nodes are gone and the new ones not yet there. Nodes still on
    // the board mean that no fresh attempt has begun.
    return restarted && Look().nodes.empty();
}

// From wherever the player is, the plain buttons must lead back to a level that can be played.
void RandomPlayer::FindWayOn() {
    LetGo();
    // The condition also acts: each look taps the first way on that is there, and judges the
    // snapshot taken before that tap. An advertisement comes first in the list.
    WaitUntil("a way on", [&](const GameSnapshot& state) {
        const auto way =
            std::ranges::find_if(kWaysOn, [&](auto name) { return state.buttons.contains(name); });
        if (way != kWaysOn.end()) Tap(*way);
        return IsInPlay(state);
    });
    // Past level 560 there is nothing to play, so the player starts elsewhere and tries again.
    // That start lands on 561 once more in about 4% of cases, and the recursion then goes one
    // deeper.
    if (m_Referee.Level() <= kLastLevel) {
        LetBoardSettle();
        return;
    }
    m_Referee.Count("past the last level");
    RelaunchElsewhere();
    FindWayOn();
}

bool RandomPlayer::LetBoardSettle() {
    LetGo();
    const Board& board = *m_Game->Game().board;
    const auto isOverOrSettled = [&](const GameSnapshot& state) {
        return !IsInPlay(state) || board.IsSettled();
    };
    WaitUntil("the board to settle", isOverOrSettled);
    // Lets split dots vanish before the referee counts objects. A new merge may begin meanwhile,
    // hence the second wait.
    Wait(kAfterglow);
    WaitUntil("the board to settle", isOverOrSettled);

    // Looks again, because the level may have ended during the waits, which also stop for that.
    if (!IsInPlay(Look()) || m_Referee.Level() > kLastLevel) return false;
    m_Referee.InspectBoard(*m_Game);
    return true;
}

}  // namespace strandix
