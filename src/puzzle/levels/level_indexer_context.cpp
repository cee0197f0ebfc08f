/*
 * Settles at start-up which map each progression level plays. Init reads the stored JSON table and
 * keeps it only if it parses and FindFault has no objection; otherwise it builds a new table and
 * writes that back, so the shuffled order stays the same from one start to the next.
 * FindLevelIndexer then searches the table in memory, which is empty until Init has run.
 */
#include "puzzle/levels/level_indexer_context.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/helpers/collection_extension.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "puzzle/levels/level_data.h"
#include "puzzle/levels/strandix_constants.h"

namespace strandix {
namespace {

constexpr int kShuffledBlocks = 10;
constexpr std::size_t kBlockSize = 50;
// The last progression level that has a map.
constexpr int kLastLevel = StrandixConstants::MaxLevelMap + kShuffledBlocks * static_cast<int>(kBlockSize);

// A member that is missing reads as 0.
int ReadNumber(const Json& row, const char* name) {
    const Json value = row.value(name, Json(0));
    // The comparison catches integers too wide for int: 4294967297 would shrink to 1 and differ
    // from the stored value.
    if (!value.is_number_integer() || value != value.get<int>())
        throw std::runtime_error("a row holds something other than a number");
    return value.get<int>();
}

std::optional<LevelDict> ReadTable(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        const Json root = ParseJson(text);
        LevelDict table;
        // Both calls throw, on a missing member and on one that is not an array, so the catch
        // below turns either into an unreadable table.
        for (const Json& row : root.at("indexers").get_ref<const Json::array_t&>())
            table.indexers.push_back({ReadNumber(row, "levelIndex"), ReadNumber(row, "levelMapId")});
        return table;
    } catch (const std::exception& error) {
        Log::Warning("The stored level order cannot be read: {}", error.what());
        return std::nullopt;
    }
}

// Why a table that was read would leave the board empty, or nothing when it serves: it must have a row for
// every progression level that has a map, and every map that it names must be packaged.
std::optional<std::string> FindFault(const LevelDict& table) {
    std::vector<bool> present(kLastLevel + 1);
    for (const LevelIndexer& row : table.indexers) {
        // Rows outside the range do not count as present, but the loop further down still checks
        // their maps.
        if (row.levelIndex >= 1 && row.levelIndex <= kLastLevel) present[row.levelIndex] = true;
    }
    // Entry 0 stands for no level and is skipped, so the distance from the beginning is the level
    // number itself.
    const auto missing = std::find(present.begin() + 1, present.end(), false);
    if (missing != present.end()) return fmt::format("it has no row for level {}", missing - present.begin());

    std::unordered_set<int> packaged;
    for (const LevelIndexer& row : table.indexers) {
        // Maps recur across the blocks, so remembering those found spares reading the same file
        // again.
        if (packaged.contains(row.levelMapId)) continue;
        if (!Resources::ReadFile(LevelFilePath(row.levelMapId)))
            return fmt::format("map {} has no level file", row.levelMapId);
        packaged.insert(row.levelMapId);
    }
    return std::nullopt;
}

std::string WriteTable(const LevelDict& table) {
    Json rows = Json::array();
    for (const LevelIndexer& row : table.indexers)
        rows.push_back({{"levelIndex", row.levelIndex}, {"levelMapId", row.levelMapId}});
    return Json{{"indexers", rows}}.dump();
}

LevelDict BuildTable() {
    LevelDict table;
    const auto append = [&](int map) {
        // The size before the push gives the number: the first row is level 1, and the first after
        // sixty maps is 61.
        table.indexers.push_back({static_cast<int>(table.indexers.size()) + 1, map});
    };

    std::vector<int> pool;
    for (int map = 1; map <= StrandixConstants::MaxLevelMap; ++map) {
        append(map);
        if (std::ranges::count(LevelIndexerContext::ExcludedLevel, map) == 0) pool.push_back(map);
    }
    for (int block = 0; block < kShuffledBlocks; ++block) {
        CollectionExtension::Shuffle(pool);
        // The pool must hold at least kBlockSize maps. Sixty less the seven excluded leaves 53, so
        // each block plays 50 different maps and passes over three.
        std::for_each_n(pool.begin(), kBlockSize, append);
    }
    return table;
}

}  // namespace

void LevelIndexerContext::Init() {
    if (const auto stored = ReadTable(Preferences::GetString(StrandixConstants::LevelDictSaveKey))) {
        const std::optional<std::string> fault = FindFault(*stored);
        if (!fault) {
            m_LevelDict = *stored;
            return;
        }
        Log::Warning("The stored level order cannot serve, so it is drawn up again: {}", *fault);
    }
    m_LevelDict = BuildTable();
    Preferences::SetString(StrandixConstants::LevelDictSaveKey, WriteTable(m_LevelDict));
}

const LevelIndexer* LevelIndexerContext::FindLevelIndexer(int levelIndex) const {
    const auto& rows = m_LevelDict.indexers;
    // This only logs. The search still runs, and a level beyond the last row gives null without a
    // message.
    if (levelIndex <= 0 || rows.empty()) Log::Info("Level not found {}", levelIndex);

    const auto row = std::ranges::find(rows, levelIndex, &LevelIndexer::levelIndex);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace strandix
