// The preference store in an SQLite file, preferences.db in the data folder.
//
// It never stops the game, and never throws away what it cannot read. A damaged file, or something in its
// place that is not a file at all, is moved aside, and a new one started with what could still be read. A
// lock that another program holds is waited out: at start-up and in play by trying again at a later commit,
// at the end for a short while. When the store cannot be written it says so once and the game plays on
// without saving. Only a second game on the same folder is turned away, before it has touched the store.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/devices/preference_store.h"

struct sqlite3;

namespace strandix {

// Another running game has the data folder. Its message is one line, fit to show the player.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqlitePreferenceStore : public IPreferenceStore {
public:
    // Claims the folder for as long as the store lasts, or throws FolderInUse.
    explicit SqlitePreferenceStore(const std::filesystem::path& dataFolder);
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;
    // Gives changes that a lock kept out one last try, waiting a little for the lock to end.
    ~SqlitePreferenceStore() override;

    PreferenceMap Load() override;
    bool Commit(const PreferenceChanges& changes) override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void ClaimFolder();
    // Patience is how long to wait for another program's lock, in milliseconds.
    PreferenceMap Open(int patience);
    PreferenceMap OpenForWriting(int patience);
    PreferenceMap StartAfresh(const PreferenceMap& salvaged, int patience);
    bool CommitWithin(const PreferenceChanges& changes, int patience);
    PreferenceMap ReadWithoutWriting() const;
    void MoveAside() const;
    // A lock is waited out, so it says so rather than that nothing will be saved.
    void ReportOnce(std::string_view reason, bool isLock = false);

    std::filesystem::path m_File;
    // Null while nothing may be written.
    std::unique_ptr<sqlite3, Closer> m_Database;
    // A lock kept the store from opening; each commit tries again.
    bool m_IsWaitingToOpen = false;
    // What the last commit could not store.
    std::optional<PreferenceChanges> m_Uncommitted;
    int m_FolderLock = -1;
    bool m_HasReported = false;
};

}  // namespace strandix
