#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/sqlite_preference_store.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace strandix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PreferenceFile : public testing::Test {
protected:
    PreferenceMap Reopen() const { return SqlitePreferenceStore(folder.Path()).Load(); }

    void Store(const PreferenceChanges& changes) const {
        SqlitePreferenceStore store(folder.Path());
        store.Load();
        ASSERT_TRUE(store.Commit(changes));
    }

    TempFolder folder;
    LogRecorder log;
};

TEST_F(PreferenceFile, KeepsEveryTypeAndAnyTextAcrossRuns) {
    const std::string nasty("'); DROP TABLE preferences; --\0é", 33);
    Store({{"int", -7}, {"real", 3.0}, {nasty, nasty}, {"empty", ""}, {"gone", 1}});
    Store({{"gone", std::nullopt}});
    EXPECT_EQ(Reopen(), (PreferenceMap{{"int", -7}, {"real", 3.0}, {nasty, nasty}, {"empty", ""}}));
    EXPECT_THAT(log.lines, IsEmpty());
}

// Commits ever higher counts under two keys, and tells of each on the pipe once it is committed.
[[noreturn]] void WriteForEver(const std::filesystem::path& folder, int pipe) {
    SqlitePreferenceStore store(folder);
    store.Load();
    for (std::int64_t count = 1;; ++count) {
        if (!store.Commit(
                {{"a", count}, {"padding", std::string(20000, char('a' + count % 26))}, {"z", count}}))
            _exit(1);
        if (write(pipe, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(PreferenceFile, AProcessKilledWhileWritingLeavesTheStoreWhole) {
    for (int round = 0; round < 20; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) WriteForEver(folder.Path(), ends[1]);
        close(ends[1]);

        std::int64_t committed = 0;
        ASSERT_GT(read(ends[0], &committed, sizeof committed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(1700 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &committed, sizeof committed) > 0) continue;
        close(ends[0]);

        const PreferenceMap values = Reopen();
        EXPECT_EQ(values.at("a"), values.at("z"));
        EXPECT_GE(std::get<std::int64_t>(values.at("a")), committed);
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(PreferenceFile, AFileThatIsNoDatabaseIsMovedAsideEachTime) {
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
    folder.Write("preferences.db", folder.Read("preferences.db").replace(2 * kPageSize, 8, 8, '#'));

    Store({{"sound", 0}});
    EXPECT_EQ(Reopen(), (PreferenceMap{{"level", 7}, {"sound", 0}}));
    EXPECT_THAT(log.Take(LogLevel::Notice), ElementsAre(HasSubstr("preferences.db.damaged")));
}

TEST_F(PreferenceFile, WithoutAFolderItSaysSoOnceAndPlaysOn) {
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
    sqlite3_close(other);

    EXPECT_TRUE(store.Commit({{"level", 2}}));
    EXPECT_THAT(log.Take(LogLevel::Notice), ElementsAre(HasSubstr("locked")));
}

TEST_F(PreferenceFile, ASecondGameOnTheFolderReadsTheProgressButCannotUndoIt) {
    SqlitePreferenceStore first(folder.Path());
    first.Load();
    first.Commit({{"level", 9}});

    SqlitePreferenceStore second(folder.Path());
    EXPECT_EQ(second.Load(), (PreferenceMap{{"level", 9}}));
    EXPECT_TRUE(first.Commit({{"level", 12}}));
    EXPECT_FALSE(second.Commit({{"level", 10}}));
    EXPECT_THAT(log.Take(LogLevel::Notice), ElementsAre(HasSubstr("another game")));
}

}  // namespace
}  // namespace strandix
