// What every map must be: clearly drawn, winnable in good time, and made only of ideas already taught.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levels/mechanics.h"
#include "levels/rules.h"
#include "puzzle/levels/level_data.h"

namespace strandix::authoring {

struct MapReport {
    int map = 0;
    LevelData level;
    // The shortest win, and what happens along it.
    std::vector<Move> moves;
    Outcome win;
    // The mechanics that change the solution, and those that are merely there.
    std::vector<const Mechanic*> mechanics;
    std::vector<const Mechanic*> idleMechanics;
    bool canRunOutOfMoves = false;
    std::vector<std::string> faults;
};

// Solves the level and holds it to the rules for that place in the course.
MapReport CheckMap(int map, const LevelData& level);

// A report for each map of the course, in order. A missing or unreadable file is that map's fault.
std::vector<MapReport> CheckMaps(const std::filesystem::path& folder);

// A row for each map.
std::string ReportTable(const std::vector<MapReport>& reports);

}  // namespace strandix::authoring
