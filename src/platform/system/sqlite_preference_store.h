// The preference store in an SQLite file, preferences.db in the data folder.
//
// It never stops the game, and never throws away what it cannot read. A damaged file is moved aside, and a
// new one started with what could still be read. When the store cannot be written, or belongs to another
// running game, it says so once and the game plays on without saving.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/devices/preference_store.h"

struct sqlite3;

namespace strandix {

class SqlitePreferenceStore : public IPreferenceStore {
public:
    explicit SqlitePreferenceStore(const std::filesystem::path& dataFolder);
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;
    ~SqlitePreferenceStore() override;

    PreferenceMap Load() override;
    bool Commit(const PreferenceChanges& changes) override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    bool ClaimFolder();
    PreferenceMap OpenForWriting();
    PreferenceMap ReadWithoutWriting() const;
    void MoveAside() const;
    void ReportOnce(std::string_view reason);

    std::filesystem::path m_File;
    // Null while nothing may be written.
    std::unique_ptr<sqlite3, Closer> m_Database;
    int m_FolderLock = -1;
    bool m_HasReported = false;
};

}  // namespace strandix
