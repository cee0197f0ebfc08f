/*
 * Turns the player's intentions into pointer states and frames. Gestures go through Point, which
 * runs one frame for each pointer state, and Point and Wait both go through Frame, which steps the
 * host, keeps the time and shows the result to the referee. Look takes a snapshot without letting
 * time pass. The journal of recent actions goes into the report of a fault.
 */
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/graphics/camera.h"
#include "engine/system/screen.h"
#include "play/soak/random_player.h"
#include "puzzle/pieces/nodes/node_runtime.h"

namespace strandix {
namespace {

constexpr float kShortestFrame = 0.001f;
constexpr float kLongestFrame = 2;
// Drawing costs far more than the rest of a frame.
constexpr float kShareOfFramesDrawn = 0.02f;

constexpr float kLookInterval = 0.2f;
// Some waits last a number of frames however long those are, so patience is counted in looks.
constexpr int kMostLooks = 150;

constexpr std::size_t kJournalLength = 40;

}  // namespace

void RandomPlayer::Frame() {
    const float frameTime = NextFrameTime();
    m_Game->Host().Step(frameTime);
    m_Seconds += frameTime;
    ++m_Frames;

    if (Chance(kShareOfFramesDrawn)) m_Referee.InspectPicture(m_Game->Host().GetEngine().BuildDrawList());
    // Comes after the step and the counting, so a fault is reported with the number of the frame
    // that caused it.
    m_Referee.WatchFrame(*m_Game);
}

float RandomPlayer::NextFrameTime() {
    switch (m_Pace) {
        case Pace::Slow: return m_Random.Range(0.03f, 0.15f);
        case Pace::Racing: return m_Random.Range(kShortestFrame, 0.01f);
        case Pace::Stuttering:
            // Spreads frame times evenly by ratio rather than by length: a draw of 0 gives 1 ms,
            // 0.5 about 45 ms and 1 gives 2 s. An even draw by length would hardly ever give a
            // short frame.
            return kShortestFrame * std::pow(kLongestFrame / kShortestFrame, m_Random.Range(0.0f, 1.0f));
        default: return HeadlessHost::kFrameTime;
    }
}

void RandomPlayer::Wait(float seconds) {
    // Runs whole frames, so it may overshoot by almost one, up to 2 s when stuttering. Zero
    // seconds run no frame.
    for (const double end = m_Seconds + seconds; m_Seconds < end;) Frame();
}

void RandomPlayer::WaitUntil(std::string_view what,
                             const std::function<bool(const GameSnapshot&)>& condition) {
    // Looks before it waits, so a condition that already holds costs no time. It gives up at the
    // 151st look, after 150 waits or at least some 30 seconds.
    for (int looks = 0; !condition(Look()); ++looks) {
        if (looks == kMostLooks) throw std::runtime_error(fmt::format("waited in vain for {}", what));
        Wait(kLookInterval);
    }
}

GameSnapshot RandomPlayer::Look() {
    GameSnapshot state = m_Game->State();
    // Every look is also a check, so it may throw, and it adds to the tally of screens.
    m_Referee.WatchScreen(state);
    return state;
}

void RandomPlayer::Point(Vector2 pixel, bool down) {
    m_Pointer = {pixel, down};
    m_Game->Host().SetPointer(m_Pointer);
    Frame();
}

void RandomPlayer::LetGo() {
    // Runs a frame only if the finger is down.
    if (m_Pointer.down) Point(m_Pointer.position, false);
}

void RandomPlayer::Click(Vector2 pixel) {
    // A finger still down would make the press a mere movement.
    LetGo();
    Point(pixel, true);
    LetGo();
}

bool RandomPlayer::Tap(std::string_view button) {
    const GameSnapshot state = Look();
    const auto found = state.buttons.find(button);
    if (found == state.buttons.end()) return false;

    // Noted before the click, so that the journal names the tap even if its frames throw.
    Note(fmt::format("tap {}", button));
    m_Referee.Count(button);
    Click(found->second);
    return true;
}

// Leaves the pointer down, at that share of the way.
void RandomPlayer::Drag(int fromNode, int toNode, float share) {
    Note(fmt::format("drag {} to {}, {:.2f} of the way", fromNode, toNode, share));
    // Both ends are fixed before the press, so the path stays straight even if the nodes move or
    // vanish during the drag.
    const Vector2 start = PlaceOf(fromNode);
    const Vector2 end = Lerp(start, PlaceOf(toNode), share);
    const int steps = m_Random.Range(1, 6);

    Point(start, true);
    // With two steps and a share of 0.9 the finger goes to 0.45 and then 0.9 of the line, one
    // frame each after the press.
    for (int step = 1; step <= steps; ++step) Point(Lerp(start, end, float(step) / float(steps)), true);
}

// The level may have ended under the player's finger.
Vector2 RandomPlayer::PlaceOf(int node) const {
    const NodeRuntime* found = m_Game->Game().board->FindNode(node);
    return Camera::Main()->WorldToScreen(found ? found->Object().Position() : Vector3(0));
}

// Now and then outside the window.
Vector2 RandomPlayer::AnyPixel() {
    // With the margin each share runs from -3 to 4; in a window 270 wide, x lies between -810 and
    // 1080.
    const float margin = Chance(0.1f) ? 3 : 0;
    // Braces evaluate from left to right, so the order of the two draws, and with it the seed's
    // course, does not depend on the compiler.
    const Vector2 share{m_Random.Range(-margin, 1 + margin), m_Random.Range(-margin, 1 + margin)};
    return share * Vector2(Screen::Size());
}

void RandomPlayer::Note(std::string_view action) {
    m_Journal.push_back(fmt::format("frame {}, {:.3f} s: {}", m_Frames, m_Seconds, action));
    if (m_Journal.size() > kJournalLength) m_Journal.pop_front();
}

// There is no game if the fault came while one was being launched.
std::string RandomPlayer::Report(std::string_view fault) const {
    return fmt::format("seed {}, frame {}, {:.3f} s: {}\nafter\n  {}\nwith {}", m_Seed, m_Frames, m_Seconds,
                       fault, fmt::join(m_Journal, "\n  "),
                       m_Game ? m_Game->State().ToJson().dump() : "no game");
}

}  // namespace strandix
