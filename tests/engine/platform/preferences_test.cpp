/*
 * Checks that stored preferences survive whatever interrupts or damages a save. The tests write
 * numbered levels through one PreferenceStore and read them back through a new one, so a result
 * comes from the disk and not from memory. Interrupted saves run in a forked child, which shares
 * the folder with the test but can be killed or limited without harming it.
 */
#include "engine/platform/preferences.h"

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>

#include "engine/platform/data_folders.h"
#include "engine/platform/files.h"
#include "support/test_run.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, so the run is in place before
    // WritableDataFolder() is asked for the path below.
    testing_support::TestRun run;

    // Saves as the store goes out of scope; no call to Save is needed. The padding takes the file
    // past 5000 bytes, which the test with a limit of 2000 bytes relies on.
    void SaveLevel(int level) const {
        PreferenceStore store(folder);
        store.SetInt("level", level);
        store.SetString("padding", std::string(5000, 'x') + std::to_string(level));
    }

    int StoredLevel() const { return PreferenceStore(folder).GetInt("level"); }

    /// Runs a save in a child process and kills it at its `step`-th entry to or return from a system call.
    /// False when the save ended first.
    bool KillSaveAtStep(int level, int step) const {
        // The child stops itself before the save, so step 0 kills it with nothing written. Each
        // further step resumes it until it next enters or leaves a system call. It leaves by
        // _exit, which skips the clean-up of the test process it was copied from.
        const pid_t child = fork();
        if (child == 0) {
            Log::PrintNothing();
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
                _exit(1);
            }
            raise(SIGSTOP);
            SaveLevel(level);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        for (int taken = 0; taken < step && WIFSTOPPED(status); ++taken) {
            // The last argument is the signal to hand on; null drops the SIGSTOP that would
            // otherwise stop the child again.
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
            waitpid(child, &status, 0);
        }
        if (!WIFSTOPPED(status)) {
            EXPECT_EQ(status, 0) << "The child could not be traced";
            return false;
        }
        kill(child, SIGKILL);
        // Collects the killed child, so that it is gone before the folder is read and no zombie
        // remains.
        waitpid(child, &status, 0);
        return true;
    }

    fs::path folder = WritableDataFolder() / "store";
    fs::path file = folder / "preferences";
};

TEST_F(PreferenceStoreTest, KeepsEveryKindOfEntryAndTheIdentifierInACopiedFolder) {
    using namespace std::string_literals;
    // Looks like the format's own line breaks, end line and length prefix. The s suffix keeps the
    // text whole past its zero byte.
    const std::string awkward = "бег\n\0end 1:"s;
    std::string identifier;
    {
        PreferenceStore store(folder);
        identifier = store.DeviceIdentifier();
        store.SetInt("gone", 1);
        store.DeleteAll();
        store.SetInt("", INT_MIN);
        store.SetFloat("third", 1.0f / 3);
        store.SetString(awkward, awkward);
    }
    fs::copy(folder, WritableDataFolder() / "copy");

    PreferenceStore store(WritableDataFolder() / "copy");
    EXPECT_EQ(store.DeviceIdentifier(), identifier);
    EXPECT_EQ(store.GetInt(""), INT_MIN);
    EXPECT_EQ(store.GetFloat("third"), 1.0f / 3);
    EXPECT_EQ(store.GetString(awkward), awkward);
    // Asked for as another type, an entry counts as absent and the default is returned.
    EXPECT_EQ(store.GetInt("third", 9), 9);
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(PreferenceStoreTest, ReadsTheFirstVersionOfTheFormat) {
    // Each text follows its length in bytes, as in 5:level. The literal must stay as it is: it
    // stands for files already on devices.
    WriteWholeFile(
        file,
        "ledgeline-preferences 1\ndevice 3:abc\ni 5:level 7\ns 4:name 3:Kim\nf 6:volume 0.25\nend 930a1766033a3dc5\n");
    PreferenceStore store(folder);
    EXPECT_EQ(store.DeviceIdentifier(), "abc");
    EXPECT_EQ(store.GetInt("level"), 7);
    EXPECT_EQ(store.GetString("name"), "Kim");
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
}

TEST_F(PreferenceStoreTest, AKillAtAnyStepOfASaveLeavesTheOldOrTheNewStore) {
    std::set<int> outcomes;
    // Every round rebuilds the same two saves, then kills the third one step later than before,
    // until a save finishes unharmed. Saving level 4 shows that the remains of a killed save do
    // not block the next.
    for (int step = 0, wasKilled = true; wasKilled; ++step) {
        fs::remove_all(folder);
        SaveLevel(1);
        SaveLevel(2);
        wasKilled = KillSaveAtStep(3, step);
        outcomes.insert(StoredLevel());
        SaveLevel(4);
        ASSERT_EQ(StoredLevel(), 4) << "after a kill at step " << step;
    }
    // Level 1 must not turn up: a kill may cost the save in progress, but not the one before it.
    EXPECT_EQ(outcomes, (std::set{2, 3}));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(PreferenceStoreTest, AFullDiskLosesNothingAndTheNextSaveCatchesUp) {
    SaveLevel(1);
    PreferenceStore store(folder);
    store.SetInt("level", 2);
    // Saves go through this temporary name, and Linux fails every write to /dev/full for lack of
    // space.
    fs::create_symlink("/dev/full", folder / "preferences.tmp");
    store.Save();
    EXPECT_THAT(run.TakeErrors(), testing::HasSubstr("No space left"));
    EXPECT_EQ(StoredLevel(), 1);
    store.SaveNewChanges();
    EXPECT_EQ(StoredLevel(), 1) << "The end of a frame tries again only after a new change";

    store.Save();
    EXPECT_EQ(StoredLevel(), 2);
    store.SetInt("level", 3);
    store.SaveNewChanges();
    EXPECT_EQ(StoredLevel(), 3);
}

TEST_F(PreferenceStoreTest, AWriteThatStopsHalfWayLosesNothing) {
    SaveLevel(1);
    const pid_t child = fork();
    if (child == 0) {
        Log::PrintNothing();
        const rlimit room{2000, 2000};
        // Unless ignored, this signal would end the child at the limit; ignored, the write fails
        // with an error that the store can report. The exit status carries the number of errors
        // back.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        SaveLevel(2);
        _exit(Log::ErrorCount());
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(StoredLevel(), 1);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyLoaded) {
    SaveLevel(1);
    SaveLevel(2);
    const std::string good = ReadWholeFile(file);
    std::string flipped = good;
    // Turns one x of the padding into a y, which still reads as well-formed text.
    flipped[good.size() / 2] ^= 1;

    int number = 0;
    for (const std::string& damaged :
         {flipped, good.substr(0, good.size() - 1), std::string(), "ledgeline-preferences 2\n" + good}) {
        std::ofstream(file) << damaged;
        // The save of level 2 kept level 1 as the previous copy, and that is what loads once the
        // newer file is rejected.
        EXPECT_EQ(StoredLevel(), 1);
        EXPECT_THAT(run.TakeErrors(), testing::HasSubstr("is damaged"));
        EXPECT_EQ(ReadWholeFile(file.string() + ".damaged-" + std::to_string(++number)), damaged);
    }
}

/// A shipped run's seed has 32 bits: were the identifier drawn from it, one install in every few tens of thousands
/// would share another's.
TEST(DeviceIdentifier, RepeatsWithTheSeedOnlyInASimulatedRun) {
    const auto firstIdentifier = [](bool simulated) {
        // A new folder for each call, so the identifier is made afresh and not read back. Declared
        // before the run, it also outlives it.
        const playtest::TemporaryFolder folder;
        const engine::Run run({.seed = 7, .simulated = simulated});
        return PreferenceStore(folder.Path()).DeviceIdentifier();
    };
    EXPECT_EQ(firstIdentifier(true), firstIdentifier(true));
    EXPECT_NE(firstIdentifier(false), firstIdentifier(false));
}

TEST(DataFolders, NamesCannotLeaveTheirFolder) {
    testing_support::TestRun run;
    WriteDataFile("tables/Users.json", "[]");
    EXPECT_EQ(ReadDataFile("tables/Users.json"), "[]");
    for (const char* name : {"", "../out", "a/../../out", "/etc/passwd", "..\\out"}) {
        EXPECT_THROW(WriteDataFile(name, ""), FileError) << name;
        EXPECT_THROW(ReadShippedFile(name), FileError) << name;
    }
}

}  // namespace
}  // namespace engine
