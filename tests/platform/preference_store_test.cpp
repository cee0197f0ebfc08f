/*
 * Preferences are written through SqlitePreferenceStore into a temporary folder and read back
 * through a new store, while the file is damaged, locked, replaced or abandoned by a killed
 * process in between. A store is loaded before it commits, and it must be destroyed before another
 * opens the folder, since a second one is refused with FolderInUse. The tests therefore keep
 * stores in inner scopes or in helpers that end with them. The recorded log shows that trouble is
 * told once and not at each attempt.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/sqlite_preference_store.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace strandix {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PreferenceFile : public testing::Test {
protected:
    // The store is a temporary that is gone when this returns, so what comes back was read from
    // disk, and the folder is free again for the next store.
    PreferenceMap Reopen() const { return SqlitePreferenceStore(folder.Path()).Load(); }

    void Store(const PreferenceChanges& changes) const {
        SqlitePreferenceStore store(folder.Path());
        store.Load();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(store.Commit(changes));
    }

    TempFolder folder;
    LogRecorder log;
};

// Another program's connection to the store, which holds it locked until it lets go.
class OtherProgram {
public:
    OtherProgram(const std::filesystem::path& folder, std::initializer_list<const char*> statements) {
        sqlite3_open((folder / "preferences.db").c_str(), &m_Database);
        for (const char* statement : statements)
            EXPECT_EQ(sqlite3_exec(m_Database, statement, nullptr, nullptr, nullptr), SQLITE_OK) << statement;
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    ~OtherProgram() {
        // The thread has to end first: destroying a joinable std::thread terminates the program,
        // and both threads would otherwise touch m_Database. The LetGo that follows then does
        // nothing if the thread has already closed the connection.
        if (m_LettingGo.joinable()) m_LettingGo.join();
        LetGo();
    }

    // Closing rolls back an open transaction, which frees its lock and drops its changes. The
    // exchange leaves null behind, and sqlite3_close accepts null, so a second call is harmless.
    void LetGo() { sqlite3_close(std::exchange(m_Database, nullptr)); }
    void LetGoAfter(std::chrono::milliseconds delay) {
        m_LettingGo = std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            LetGo();
        });
    }

private:
    sqlite3* m_Database = nullptr;
    std::thread m_LettingGo;
};

TEST_F(PreferenceFile, KeepsEveryTypeAndAnyTextAcrossRuns) {
    // 30 characters of SQL, a zero byte and the two bytes of é make 33. The length is given
    // because the text would otherwise end at the zero byte.
    const std::string nasty("'); DROP TABLE preferences; --\0é", 33);
    // 3.0 has to come back as a real: the integer 3 would be another type of value and compare
    // unequal.
    Store({{"int", -7}, {"real", 3.0}, {nasty, nasty}, {"empty", ""}, {"gone", 1}});
    // An empty optional removes the key.
    Store({{"gone", std::nullopt}});
    EXPECT_EQ(Reopen(), (PreferenceMap{{"int", -7}, {"real", 3.0}, {nasty, nasty}, {"empty", ""}}));
    EXPECT_THAT(log.lines, IsEmpty());
}

// Commits ever higher counts under two keys, and tells of each on the pipe once it is committed.
[[noreturn]] void WriteForEver(const std::filesystem::path& folder, int pipe) {
    // This runs in a forked child, so it leaves by _exit, which skips the destructors and exit
    // handlers that belong to the parent's test run.
    SqlitePreferenceStore store(folder);
    store.Load();
    for (std::int64_t count = 1;; ++count) {
        // The padding is several times a 4096 byte page and changes its letter with each count, so
        // a commit has many pages to write and a kill can fall between them. "a" and "z" always
        // carry the same count, so a half applied commit would show as a difference.
        if (!store.Commit(
                {{"a", count}, {"padding", std::string(20000, char('a' + count % 26))}, {"z", count}}))
            _exit(1);
        // Told only after the commit has succeeded, so a count read from the pipe is a promise
        // that the store must keep.
        if (write(pipe, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(PreferenceFile, AProcessKilledWhileWritingLeavesTheStoreWhole) {
    for (int round = 0; round < 20; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) WriteForEver(folder.Path(), ends[1]);
        // While the parent held this end open, the reading loop below would never see the end of
        // the pipe.
        close(ends[1]);

        std::int64_t committed = 0;
        // Waits for the first commit, so the store holds a count of this round, which began again
        // at 1.
        ASSERT_GT(read(ends[0], &committed, sizeof committed), 0);
        // The kill comes later in each round, from 0 up to 1700 * 19 = 32300 microseconds after
        // the first count, to hit different moments of a commit.
        std::this_thread::sleep_for(std::chrono::microseconds(1700 * round));
        kill(writer, SIGKILL);
        // Once the writer is reaped its locks are gone. The loop then drains the pipe, which
        // leaves the last reported count in committed.
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &committed, sizeof committed) > 0) continue;
        close(ends[0]);

        const PreferenceMap values = Reopen();
        EXPECT_EQ(values.at("a"), values.at("z"));
        // The stored count may be one ahead, when the kill fell between a commit and its report.
        EXPECT_GE(std::get<std::int64_t>(values.at("a")), committed);
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(PreferenceFile, AFileThatIsNoDatabaseIsMovedAsideEachTime) {
    // The first round leaves a file under the first name, so the second must pick the next free
    // one. The rubbish contains the name expected for it, which tells the two files apart.
    for (const std::string aside : {"preferences.db.damaged", "preferences.db.damaged-2"}) {
        const std::string rubbish = std::string(600, '#') + aside;
        folder.Write("preferences.db", rubbish);
        Store({{"level", 2}});
        EXPECT_EQ(folder.Read(aside), rubbish);
        EXPECT_EQ(Reopen(), (PreferenceMap{{"level", 2}}));
        EXPECT_THAT(log.Take(LogLevel::Notice), ElementsAre(HasSubstr(aside)));
    }
}

TEST_F(PreferenceFile, DamageThatOnlyAWriteWouldMeetCostsNeitherTheValuesNorLaterCommits) {
    // The schema, the table and its index have a page each.
    constexpr std::size_t kPageSize = 4096;
    Store({{"level", 7}});
    // Bytes 8192 to 8199 are the start of the third page, the index. Loading the values does not
    // need it, but adding a key does, so the damage is met only in the next commit.
    folder.Write("preferences.db", folder.Read("preferences.db").replace(2 * kPageSize, 8, 8, '#'));

    Store({{"sound", 0}});
    EXPECT_EQ(Reopen(), (PreferenceMap{{"level", 7}, {"sound", 0}}));
    EXPECT_THAT(log.Take(LogLevel::Notice), ElementsAre(HasSubstr("preferences.db.damaged")));
}

TEST_F(PreferenceFile, WithoutAFolderItSaysSoOnceAndPlaysOn) {
    // A plain file stands where the parent folder would have to be, so "data" cannot be created
    // below it.
    folder.Write("file", "");
    SqlitePreferenceStore store(folder.Path() / "file" / "data");
    EXPECT_THAT(store.Load(), IsEmpty());
    EXPECT_FALSE(store.Commit({{"level", 2}}));
    EXPECT_THAT(log.Take(LogLevel::Notice), ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(PreferenceFile, ALockedStoreIsReportedOnceAndWrittenWhenItIsFreeAgain) {
    SqlitePreferenceStore store(folder.Path());
    store.Load();
    sqlite3* other = nullptr;
    sqlite3_open((folder.Path() / "preferences.db").c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.Commit({{"level", 2}}));
    EXPECT_FALSE(store.Commit({{"level", 2}}));
    // Closing ends the transaction, so the third commit finds the store free. Two refusals before
    // it still make one notice.
    sqlite3_close(other);

    EXPECT_TRUE(store.Commit({{"level", 2}}));
    EXPECT_THAT(log.Take(LogLevel::Notice), ElementsAre(HasSubstr("locked")));
}

// A way to hold the store before the game opens it. OtherProgram runs the statements in order on
// one connection; the name labels the test.
struct StartLock {
    const char* name;
    std::initializer_list<const char*> statements;
};

void PrintTo(const StartLock& lock, std::ostream* out) {
    *out << lock.name;
}

// Both keep the game from even reading the store the usual way.
constexpr StartLock kStartLocks[] = {
    {"RollbackJournal", {"PRAGMA journal_mode = DELETE", "BEGIN EXCLUSIVE"}},
    {"ExclusiveLockingMode",
     {"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "INSERT INTO preferences VALUES('other', 1)"}},
};

class LockedAtStart : public PreferenceFile, public testing::WithParamInterface<StartLock> {};

TEST_P(LockedAtStart, TheLockIsWaitedOutAndWhatFollowsIsSaved) {
    Store({{"level", 3}});
    {
        OtherProgram other(folder.Path(), GetParam().statements);
        SqlitePreferenceStore store(folder.Path());
        // The stored value must be found even under the lock, and only writing has to fail until
        // the other program lets go.
        EXPECT_EQ(store.Load(), (PreferenceMap{{"level", 3}}));
        EXPECT_FALSE(store.Commit({{"level", 4}}));

        other.LetGo();
        EXPECT_TRUE(store.Commit({{"level", 4}}));
    }
    EXPECT_EQ(Reopen().at("level"), PreferenceValue{4});
    EXPECT_THAT(log.Take(LogLevel::Notice),
                ElementsAre(AllOf(HasSubstr("locked"), HasSubstr("saved to"), HasSubstr("once"))));
}

INSTANTIATE_TEST_SUITE_P(, LockedAtStart, testing::ValuesIn(kStartLocks),
                         [](const auto& lock) { return lock.param.name; });

TEST_F(PreferenceFile, TheLastChangesWaitOutALockOfTheMoment) {
    Store({{"level", 4}});
    OtherProgram other(folder.Path(), {"BEGIN EXCLUSIVE"});
    {
        SqlitePreferenceStore store(folder.Path());
        store.Load();
        EXPECT_FALSE(store.Commit({{"level", 5}}));
        // The store is destroyed while the lock still has about 200 ms to run. Nothing commits
        // again, so level 5 can only be saved by the destructor, which has to wait for the lock.
        other.LetGoAfter(std::chrono::milliseconds(200));
    }
    EXPECT_EQ(Reopen(), (PreferenceMap{{"level", 5}}));
}

TEST_F(PreferenceFile, ANamedPipeIsMovedAsideAtOnceLikeADamagedStore) {
    ASSERT_EQ(mkfifo((folder.Path() / "preferences.db").c_str(), 0600), 0);
    // A child, so that a store that blocks can be killed.
    const pid_t game = fork();
    if (game == 0) {
        SqlitePreferenceStore store(folder.Path());
        // Load comes first and must find nothing; && keeps that order and skips the commit if it
        // fails.
        const bool playsOn = store.Load().empty() && store.Commit({{"level", 2}});
        const auto notices = log.Take(LogLevel::Notice);
        const bool saysSo =
            notices.size() == 1 && notices[0].find("preferences.db.damaged") != std::string::npos;
        _exit(playsOn && saysSo ? 0 : 1);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (waitpid(game, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // kill succeeds only while the child has not been reaped. If waitpid has already collected it,
    // the process is gone and the test goes on to its exit status.
    if (kill(game, SIGKILL) == 0) {
        waitpid(game, nullptr, 0);
        FAIL() << "the store blocked on the pipe";
    }

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(std::filesystem::is_fifo(folder.Path() / "preferences.db.damaged"));
    EXPECT_EQ(Reopen(), (PreferenceMap{{"level", 2}}));
}

TEST_F(PreferenceFile, ASecondGameOnTheFolderIsRefusedBeforeItOpensTheStore) {
    {
        SqlitePreferenceStore first(folder.Path());
        first.Load();
        first.Commit({{"level", 9}});
        try {
            // The constructor itself has to throw. The first store must still be able to commit
            // afterwards.
            SqlitePreferenceStore second(folder.Path());
            ADD_FAILURE() << "a second game was let in";
        } catch (const FolderInUse& error) {
            EXPECT_THAT(error.what(), HasSubstr("another game"));
            EXPECT_THAT(error.what(), HasSubstr(folder.Path().string()));
        }
        EXPECT_TRUE(first.Commit({{"level", 12}}));
    }
    EXPECT_EQ(Reopen(), (PreferenceMap{{"level", 12}}));
}

}  // namespace
}  // namespace strandix
