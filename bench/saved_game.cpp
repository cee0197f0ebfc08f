/*
 * Makes a new temporary folder whose saved progress stands at the given level, and deletes it at
 * the end, ignoring errors since a destructor should not throw.
 */
#include "bench/saved_game.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/system/sqlite_preference_store.h"

namespace strandix {

SavedGame::SavedGame(int level) {
    std::string name = std::filesystem::temp_directory_path() / "strandix-bench-XXXXXX";
    // Replaces the X's in place, so the name is final only after this call.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    m_Folder = name;

    SqlitePreferenceStore store(m_Folder);
    store.Load();
    store.Commit({{"_progression_level", level}});
}

SavedGame::~SavedGame() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

}  // namespace strandix
