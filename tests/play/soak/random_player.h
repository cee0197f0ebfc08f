// A player who does everything that a player can, in an order and at moments that follow from a seed: solves
// levels, fumbles, presses whatever is on the screen, walks away, turns the window and restarts the app, at
// frame times from 1 ms to 2 s. A referee watches every frame.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "drive/driver.h"
#include "engine/core/random.h"
#include "play/soak/referee.h"
#include "support/temp_folder.h"

namespace strandix {

class RandomPlayer {
public:
    // On every third seed the developer panel is within reach.
    explicit RandomPlayer(std::uint64_t seed);

    // So many seconds of game time. A fault throws std::runtime_error, which tells the seed, the frame and
    // the last actions. A longer run of a seed begins as a shorter one does.
    void Play(double seconds);

    const Tally& Reached() const { return m_Referee.Reached(); }

private:
    enum class Pace { Steady, Slow, Racing, Stuttering };

    // random_player.cpp: what the player takes into their head.
    void Act();
    void SolveLevel();
    void RaceTheClock();
    void PlayCrowdedMap();
    void MoveAtRandom();
    void Scribble();
    void PressButtons();
    void UsePanel();
    void WatchAdvertisement();
    void Idle();
    void GoAway();
    void Resize();
    void Relaunch();
    void RelaunchElsewhere();
    void Interrupt();
    void AlterMap(const std::function<void(Json&)>& alter);
    void PlaySolution();
    void PlaySolutionWithCare();
    bool RestartLevel();
    void FindWayOn();
    // Has the board inspected. Gives false when the level is not in play, or no longer.
    bool LetBoardSettle();

    // random_player_hands.cpp: frames, gestures and the journal.
    void Frame();
    float NextFrameTime();
    void Wait(float seconds);
    void WaitUntil(std::string_view what, const std::function<bool(const GameSnapshot&)>& condition);
    GameSnapshot Look();
    void Point(Vector2 pixel, bool down);
    void LetGo();
    void Click(Vector2 pixel);
    // Gives false when it is not within reach.
    bool Tap(std::string_view button);
    void Drag(int fromNode, int toNode, float share);
    Vector2 PlaceOf(int node) const;
    Vector2 AnyPixel();
    void Note(std::string_view action);
    std::string Report(std::string_view fault) const;

    bool Chance(float probability) { return m_Random.Range(0.0f, 1.0f) < probability; }
    const auto& AnyOf(const auto& items) {
        return *std::next(std::begin(items), m_Random.Range(0, static_cast<int>(std::size(items))));
    }

    std::uint64_t m_Seed;
    RandomStream m_Random;
    Referee m_Referee;
    FakeSystem m_System;
    TempFolder m_Data;
    TempFolder m_AlteredMaps;
    std::optional<Driver> m_Game;

    Pace m_Pace = Pace::Steady;
    PointerState m_Pointer;
    std::int64_t m_Frames = 0;
    double m_Seconds = 0;
    std::deque<std::string> m_Journal;
};

}  // namespace strandix
