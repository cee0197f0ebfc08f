#include "platform/system/sqlite_preference_store.h"

#include <cerrno>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace strandix {
namespace {

// How long to wait for another program's lock, in milliseconds: at start-up, within a frame, and at the end.
// A longer lock at start-up is waited out in the background, as in play.
constexpr int kPatienceAtStart = 1000;
constexpr int kPatienceInFrame = 5;
constexpr int kPatienceAtEnd = 2000;

class StoreError : public std::runtime_error {
public:
    explicit StoreError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), m_Code(sqlite3_errcode(database)) {}
    explicit StoreError(int code) : std::runtime_error(sqlite3_errstr(code)), m_Code(code) {}

    // The file is not a database, is corrupt, or has a table of another shape.
    bool IsDamage() const {
        return m_Code == SQLITE_NOTADB || m_Code == SQLITE_CORRUPT || m_Code == SQLITE_ERROR;
    }

    // Another program holds the file locked, which it will not do for ever.
    bool IsLock() const { return (m_Code & 0xff) == SQLITE_BUSY; }

private:
    int m_Code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : m_Database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &m_Statement, nullptr) != SQLITE_OK)
            throw StoreError(database);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_Statement); }

    void Bind(int place, std::int64_t value) { sqlite3_bind_int64(m_Statement, place, value); }
    void Bind(int place, double value) { sqlite3_bind_double(m_Statement, place, value); }
    void Bind(int place, const std::string& value) {
        sqlite3_bind_text64(m_Statement, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    // Whether it gave a row.
    bool Step() {
        const int result = sqlite3_step(m_Statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw StoreError(m_Database);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, column));
        return text ? std::string(text, sqlite3_column_bytes(m_Statement, column)) : std::string();
    }

    std::optional<PreferenceValue> Value(int column) const {
        switch (sqlite3_column_type(m_Statement, column)) {
            case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(m_Statement, column)};
            case SQLITE_FLOAT: return sqlite3_column_double(m_Statement, column);
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    sqlite3* m_Database;
    sqlite3_stmt* m_Statement = nullptr;
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw StoreError(database);
}

// Damage to the index or to free pages would otherwise show only in the commits, and fail them in every run.
void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw StoreError(SQLITE_CORRUPT);
}

// When it throws, the values hold the rows before the damage.
void ReadAll(sqlite3* database, PreferenceMap& values) {
    Statement select(database, "SELECT key, value FROM preferences");
    while (select.Step()) {
        if (auto value = select.Value(1)) values[select.Text(0)] = std::move(*value);
    }
}

void WriteOne(sqlite3* database, const std::string& key, const std::optional<PreferenceValue>& value) {
    Statement statement(database, value ? "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)"
                                        : "DELETE FROM preferences WHERE key = ?");
    statement.Bind(1, key);
    if (value) std::visit([&statement](const auto& content) { statement.Bind(2, content); }, *value);
    statement.Step();
}

void WriteAll(sqlite3* database, const PreferenceChanges& changes) {
    try {
        Execute(database, "BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes) WriteOne(database, key, value);
        Execute(database, "COMMIT");
    } catch (const StoreError&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// A pipe or a device in its place would block the first read for good, and holds no store anyway.
bool IsSomethingElse(const std::filesystem::path& file) {
    std::error_code ignored;
    const auto type = std::filesystem::status(file, ignored).type();
    using enum std::filesystem::file_type;
    return type != none && type != not_found && type != regular;
}

// The file as a URI that lets SQLite read it without making any file beside it.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char byte : file.string()) uri += fmt::format("%{:02X}", byte);
    return uri + "?immutable=1";
}

}  // namespace

void SqlitePreferenceStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& dataFolder)
    : m_File(std::filesystem::absolute(dataFolder / "preferences.db")) {
    ClaimFolder();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (m_Uncommitted) CommitWithin(*m_Uncommitted, kPatienceAtEnd);
    m_Database.reset();
    if (m_FolderLock >= 0) close(m_FolderLock);
}

PreferenceMap SqlitePreferenceStore::Load() {
    // Only a lock is tried again later: a game that could not read its progress would write over it.
    try {
        return Open(kPatienceAtStart);
    } catch (const StoreError& error) {
        m_IsWaitingToOpen = error.IsLock();
        ReportOnce(error.what(), error.IsLock());
    } catch (const std::runtime_error& error) {
        ReportOnce(error.what());
    }
    return ReadWithoutWriting();
}

bool SqlitePreferenceStore::Commit(const PreferenceChanges& changes) {
    const bool committed = CommitWithin(changes, kPatienceInFrame);
    if (committed) {
        m_Uncommitted.reset();
    } else {
        m_Uncommitted = changes;
    }
    return committed;
}

bool SqlitePreferenceStore::CommitWithin(const PreferenceChanges& changes, int patience) {
    try {
        if (m_IsWaitingToOpen) {
            Open(patience);
            m_IsWaitingToOpen = false;
        }
        sqlite3* database = m_Database.get();
        if (!database) return false;
        sqlite3_busy_timeout(database, patience);
        WriteAll(database, changes);
        return true;
    } catch (const StoreError& error) {
        ReportOnce(error.what(), error.IsLock());
        m_IsWaitingToOpen = m_IsWaitingToOpen && error.IsLock();
    } catch (const std::runtime_error& error) {
        ReportOnce(error.what());
        m_IsWaitingToOpen = false;
    }
    return false;
}

// Two games that both saved would undo each other's progress. The lock ends with the process, however that
// ends. A folder that cannot be opened or locked is no sign of another game: the store tells what is wrong.
void SqlitePreferenceStore::ClaimFolder() {
    const std::filesystem::path folder = m_File.parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    m_FolderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_FolderLock < 0 || flock(m_FolderLock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(std::exchange(m_FolderLock, -1));
    throw FolderInUse(fmt::format("another game is already using {}", folder.string()));
}

// Throws StoreError, or std::filesystem::filesystem_error when a damaged file cannot be moved aside.
PreferenceMap SqlitePreferenceStore::Open(int patience) {
    if (IsSomethingElse(m_File)) return StartAfresh({}, patience);
    try {
        return OpenForWriting(patience);
    } catch (const StoreError& error) {
        if (!error.IsDamage()) throw;
        return StartAfresh(ReadWithoutWriting(), patience);
    }
}

PreferenceMap SqlitePreferenceStore::OpenForWriting(int patience) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(m_File.c_str(), &database);
    std::unique_ptr<sqlite3, Closer> owner(database);
    if (opened != SQLITE_OK) throw StoreError(database);

    // In WAL mode a commit survives the death of the process without waiting for the disk.
    sqlite3_busy_timeout(database, patience);
    Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                      "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    CheckIntegrity(database);
    PreferenceMap values;
    ReadAll(database, values);
    m_Database = std::move(owner);
    return values;
}

PreferenceMap SqlitePreferenceStore::StartAfresh(const PreferenceMap& salvaged, int patience) {
    MoveAside();
    OpenForWriting(patience);
    WriteAll(m_Database.get(), {salvaged.begin(), salvaged.end()});
    return salvaged;
}

PreferenceMap SqlitePreferenceStore::ReadWithoutWriting() const {
    PreferenceMap values;
    if (IsSomethingElse(m_File)) return values;
    for (const std::string& name : {m_File.string(), ImmutableUri(m_File)}) {
        sqlite3* database = nullptr;
        const int opened =
            sqlite3_open_v2(name.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        const std::unique_ptr<sqlite3, Closer> owner(database);
        try {
            if (opened != SQLITE_OK) continue;
            ReadAll(database, values);
            break;
        } catch (const StoreError&) {
            continue;
        }
    }
    return values;
}

void SqlitePreferenceStore::MoveAside() const {
    std::string aside = m_File.string() + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside); ++copy)
        aside = fmt::format("{}.damaged-{}", m_File.string(), copy);

    std::filesystem::rename(m_File, aside);
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(m_File.string() + companion, aside + companion, ignored);
    }
    Log::Notice("{} is damaged; it was moved to {} and a new one started", m_File.string(), aside);
}

void SqlitePreferenceStore::ReportOnce(std::string_view reason, bool isLock) {
    if (m_HasReported) return;
    m_HasReported = true;
    if (isLock) {
        Log::Notice("progress is saved to {} once another program lets go of it ({}); playing on",
                    m_File.string(), reason);
    } else {
        Log::Notice("progress cannot be saved to {} ({}); playing on", m_File.string(), reason);
    }
}

}  // namespace strandix
