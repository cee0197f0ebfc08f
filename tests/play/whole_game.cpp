#include "play/whole_game.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/system/sqlite_preference_store.h"
#include "support/stage.h"

namespace strandix {

std::vector<std::pair<int, int>> SolutionOf(int map) {
    // Parsed at the first call and kept. A map without a solution makes at() throw.
    static const Json solutions =
        Json::parse(std::ifstream(STRANDIX_SOURCE_DIR "/tests/play/solutions.json"));
    return solutions.at(std::to_string(map));
}

void WholeGame::Launch() {
    // Read before the reset, so that time runs on from one launch to the next.
    const UtcTime now = game ? game->Host().Clock().Now() : kTestStartTime;
    game.reset();
    game.emplace(options, HeadlessSettings{
                              .engine = {.assetFolders = {assets.Path()}},
                              .startTime = now,
                              .audio = &audio,
                              .haptics = &haptics,
                              .system = &system,
                          });
}

void WholeGame::LaunchAtLevel(int level) {
    // Ends the running game before its preferences are written to. Launch then finds no game, so
    // the clock starts again at kTestStartTime.
    game.reset();
    {
        // The inner scope destroys this store before the new game starts.
        SqlitePreferenceStore store(data.Path());
        store.Load();
        store.Commit({{"_progression_level", level}});
    }
    Launch();
    game->WaitForBoard();
}

void WholeGame::Solve() {
    game->WaitForBoard();
    for (const auto& [from, to] : SolutionOf(State().map)) game->Move(from, to);
}

std::vector<Json> WholeGame::Records(std::string_view event) const {
    std::vector<Json> records;
    std::istringstream lines(data.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const Json record = Json::parse(line);
        // Records without an event name are passed over; the others keep the order in which they
        // were written.
        if (record.value("event", "") == event) records.push_back(record.at("params"));
    }
    return records;
}

}  // namespace strandix
