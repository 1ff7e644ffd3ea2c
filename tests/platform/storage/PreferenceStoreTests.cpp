/*
 * Runs the preference store against real files: saving, damaged or misplaced files, failed writes
 * and sudden kills. Restart stands for quitting and starting again, and the next call to Store()
 * then reads the file afresh. A test that plants a file must therefore do so before it first uses
 * the store. The system headers serve to limit file sizes and to fork a process that can be
 * killed.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Random.h"
#include "platform/storage/PreferenceStore.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferenceStoreTest : public SceneTest {
protected:
    // Fetched anew on each use, since a reference kept across Restart would point to the old
    // store.
    static PreferenceStore& Store() { return Service<PreferenceStore>(); }

    // Gives an empty string for a file that cannot be opened, so callers need not check that it
    // exists.
    static std::string Read(const std::string& path) {
        std::ifstream file(path);
        return {std::istreambuf_iterator(file), {}};
    }

    /// Within a second of the real clock, which the store's thread keeps to.
    bool ReachesTheDisk(std::string_view text) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (Read(Path).find(text) == std::string::npos && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Reads once more after the loop, so a write that lands just at the deadline still counts.
        return Read(Path).find(text) != std::string::npos;
    }

    const std::string Folder = DataHome + "/quorvel", Path = Folder + "/preferences.json";
};

TEST_F(PreferenceStoreTest, ChangesReachTheDiskByThemselvesAndAtQuit) {
    Store().Set("A", "first");
    EXPECT_TRUE(ReachesTheDisk("first"));

    Store().Set("B", "\"ā\"\n");
    Store().Remove("A");
    // A lone 0xFF byte is not valid UTF-8. The refused value leaves the earlier one in place, as
    // the check after the restart shows.
    EXPECT_THROW(Store().Set("B", "\xFF"), std::invalid_argument);
    Restart();
    EXPECT_EQ(Store().Get("A"), std::nullopt);
    EXPECT_EQ(Store().Get("B"), "\"ā\"\n");
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsKeptAsideBeforeItIsReplaced) {
    std::filesystem::create_directory(Folder);
    // The second round finds ".unreadable" taken by the first, so the next damaged file gets a
    // number and neither is lost.
    for (const std::string suffix : {".unreadable", ".unreadable-2"}) {
        std::ofstream(Path) << "{ damaged " << suffix;
        Store().Set("A", "new");
        EXPECT_THAT(TakeProblems(), ElementsAre(testing::EndsWith(Path + suffix)));
        Restart();
        EXPECT_EQ(Read(Path + suffix), "{ damaged " + suffix);
        EXPECT_THAT(Read(Path), HasSubstr("new"));
    }
}

TEST_F(PreferenceStoreTest, AnEntryThatIsNoTextIsKeptAsideAlone) {
    std::filesystem::create_directory(Folder);
    // Values have to be JSON strings. "Settings" is one, though its text happens to be JSON too;
    // the number and the object are not, and move to keys ending in ".unreadable" as compact JSON
    // text.
    std::ofstream(Path) << R"({ "SaveGame": 5, "Settings": "{\"Sound\":false}", "Other": { "A": [1] } })";
    EXPECT_EQ(Store().Get("Settings"), R"({"Sound":false})");
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("'SaveGame' cannot be read"), HasSubstr("'Other' cannot be read")));

    Restart();
    EXPECT_EQ(Store().Get("Settings"), R"({"Sound":false})");
    EXPECT_EQ(Store().Get("SaveGame"), std::nullopt);
    EXPECT_EQ(Store().Get("SaveGame.unreadable"), "5");
    EXPECT_EQ(Store().Get("Other.unreadable"), R"({"A":[1]})");
}

TEST_F(PreferenceStoreTest, WhatStandsInTheFilesPlaceIsReportedWithTheSystemsReason) {
    std::filesystem::create_directories(Path);
    Store().Set("A", "new");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("(preferences.json: Is a directory)")));
    Restart();
    EXPECT_EQ(Store().Get("A"), "new");
    EXPECT_TRUE(std::filesystem::is_directory(Path + ".unreadable"));
}

TEST_F(PreferenceStoreTest, AFileReachedThroughALinkIsWrittenThroughIt) {
    std::filesystem::create_directories(Folder);
    // The link is relative to Folder and its target's folder does not exist, so Flush has to
    // create that as well. Later saves must replace the target and leave the link standing.
    std::filesystem::create_symlink("missing/elsewhere.json", Path);
    Store().Set("A", "first");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("is a link to 'missing/elsewhere.json', which does not exist")));
    Store().Flush();
    EXPECT_THAT(Read(Folder + "/missing/elsewhere.json"), HasSubstr("first"));
    Restart();
    EXPECT_EQ(Store().Get("A"), "first");
    Store().Set("A", "second");
    Store().Flush();
    EXPECT_TRUE(std::filesystem::is_symlink(Path));
    EXPECT_THAT(Read(Folder + "/missing/elsewhere.json"), HasSubstr("second"));
}

TEST_F(PreferenceStoreTest, AFileFarLargerThanAnyThatTheStoreWritesIsKeptAsideUnread) {
    std::filesystem::create_directory(Folder);
    std::ofstream(Path) << "{";
    // Stretches the file to 1 GiB without writing that much data. The same size under the new name
    // shows that it was moved whole.
    std::filesystem::resize_file(Path, uintmax_t(1) << 30);
    Store().Set("A", "new");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("far more than the game writes")));
    Store().Flush();
    EXPECT_EQ(std::filesystem::file_size(Path + ".unreadable"), uintmax_t(1) << 30);
    EXPECT_THAT(Read(Path), HasSubstr("new"));
}

TEST_F(PreferenceStoreTest, OneStoreAtATimeUsesTheFolder) {
    Store().Set("A", "first");
    EXPECT_THAT([] { PreferenceStore second; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy of the game is running")));
    Restart();
    EXPECT_EQ(Store().Get("A"), "first");
}

TEST_F(PreferenceStoreTest, AFailedWriteWarnsOnceKeepsTheOldFileAndIsTriedAgain) {
    Store().Set("A", "old");
    Store().Flush();

    // Permissions do not stop root, so a folder in the new file's way stands for a read-only one.
    std::filesystem::create_directory(Path + ".new");
    Store().Set("A", "new");
    Store().Flush();
    // The second failure has the same cause and must add no second warning.
    Store().Flush();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("not saved yet")));

    // The disk fills up half way through the file.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers just the soft limit, to 8 bytes; the hard one stays, so the old value can be
    // restored.
    const rlimit tight{8, limit.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // Comes after the limit is set, or the store's thread could save "new" in between and nothing
    // would fail.
    std::filesystem::remove(Path + ".new");
    Store().Flush();
    const std::string whileFull = Read(Path);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("too large")));
    EXPECT_THAT(whileFull, HasSubstr("old"));

    // No Set or Flush comes before this, so the store's own thread has to make the new attempt.
    EXPECT_TRUE(ReachesTheDisk("new"));
}

TEST_F(PreferenceStoreTest, AKillAtAnyMomentLeavesOneWholeState) {
    for (int kill = 0; kill < 200; ++kill) {
        // Leaves no store open at the fork. The child then makes its own, with its own thread,
        // since a fork copies only the calling thread.
        Restart();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            for (int save = 0;; ++save) {
                // A value of 5000 equal letters shows a torn write at once, by a wrong length or a
                // second letter.
                Store().Set("A", std::string(5000, static_cast<char>('a' + save % 26)));
                Store().Flush();
                if (save == 0) close(ready[1]);
            }
        }
        // The parent's copy of the write end must be closed, or the read below would not end when
        // the child closes its own. That end of file says the first save is done.
        close(ready[1]);
        char nothing = 0;
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // Seeding with the round's number gives each round the same delay on every run.
        Random::SetSeed(kill);
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 3000)));
        ::kill(child, SIGKILL);
        // Waits until the child is really gone, because one store at a time may use the folder.
        waitpid(child, nullptr, 0);

        // A lost entry becomes "?", which is not 5000 characters long and so fails the check as
        // well.
        const std::string value = Store().Get("A").value_or("?");
        ASSERT_EQ(value, std::string(5000, value[0]));
    }
}

}
}
