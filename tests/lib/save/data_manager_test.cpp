#include "lib/save/data_manager.h"

#include "engine/core/shortened.h"
#include "engine/device/data_folder.h"
#include "engine/math/random.h"
#include "faulty_disk.h"
#include "lib/save/damaged_save_error.h"
#include "lib/save/durable_file.h"
#include "lib/save/save_format.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <climits>
#include <csignal>
#include <functional>
#include <thread>

namespace VemorLib::DataManagement::DataManager {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace testing;

/// A line as the log writes it.
Matcher<const std::string&> Logged(const std::string& line) {
    return Eq(Engine::Shortened(line, Engine::Log::MaxLineLength));
}

/// What the store says of a file that holds these bytes.
std::string DamageOf(const std::string& bytes) {
    try {
        SaveFormat::Decode(bytes);
    } catch (const DamagedSaveError& damage) {
        return damage.what();
    }
    return "";
}

/// A save asked for and tried, as the game's saves are made beside it.
bool Saved() {
    return Save() && AwaitSaving();
}

/// While it lives, a write stops short as on a disk that fills up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &original);
        const rlimit lowered{bytes, original.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit original{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, a test that hangs is killed, and so fails rather than stalls the run.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds) {
        std::signal(SIGALRM, SIG_DFL);
        alarm(seconds);
    }
    ~HangGuard() { alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

class SaveStore : public Test {
protected:
    SaveStore() {
        Engine::DataFolder::Set(folder.Path());
        Unload();
    }
    ~SaveStore() override {
        Unload();
        Engine::DataFolder::Set({});
    }

    static bool SaveLevel(int level) {
        SetInt("level", level);
        return Saved();
    }

    static int LevelAfterRestart() {
        Unload();
        return GetInt("level", 0);
    }

    void ExpectFailedSave(const std::string& reason) {
        // The end of the path is enough, as the log shortens a very long line in its middle.
        EXPECT_FALSE(SaveLevel(2));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(StartsWith("Cannot write the save file "),
                                                        HasSubstr("vemor.data: " + reason))));
        EXPECT_EQ(GetInt("level", 0), 2);
    }

    /// A save that looks again, under the lock, at a damaged file that it cannot move aside, for
    /// `reason`, and so writes nothing.
    void ExpectSaveOverAnUnmovableFileRefused(const std::string& reason) {
        EXPECT_FALSE(SaveLevel(2));
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(HasSubstr("cannot be moved aside: " + reason),
                                EndsWith("vemor.data: it is damaged and could not be moved aside, "
                                         "and may hold progress that would be lost")));
    }

    /// The name of a draft that this process is yet to make, counted from the draft of the latest
    /// save: 1 is the next.
    static fs::path ComingDraftPath(int ahead) {
        const std::string latest = Testing::FaultyDisk::LastRenamed();
        const std::size_t dash = latest.rfind('-');
        return latest.substr(0, dash + 1) +
               std::to_string(std::stoi(latest.substr(dash + 1)) + ahead);
    }

    /// The names in the folder that a draft might have, of any file, by this version of the game
    /// or an older one.
    std::vector<std::string> Drafts() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            if (std::string name = entry.path().filename().string();
                name.find(".tmp") != std::string::npos || name.starts_with(".vemor-draft-")) {
                names.push_back(std::move(name));
            }
        }
        return names;
    }

    /// Runs each of `copies` as another copy of the game would, all at once, each in a process of
    /// its own that reads the file afresh, and waits for them all. Their failures are this test's.
    static void InCopiesAtOnce(const std::vector<std::function<void()>>& copies) {
        std::vector<pid_t> children;
        for (const std::function<void()>& copy : copies) {
            children.push_back(StartCopy(copy));
        }
        std::ranges::for_each(children, AwaitCopy);
    }

    /// Runs `copy` in a process of its own, as InCopiesAtOnce does, and goes on meanwhile.
    static pid_t StartCopy(const std::function<void()>& copy) {
        AwaitSaving(); // and so for the save thread to end, which the child would lack
        const pid_t child = fork();
        if (child == 0) {
            Unload();
            copy();
            _exit(HasFailure() ? 1 : 0);
        }
        EXPECT_GE(child, 0);
        return child;
    }

    static void AwaitCopy(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    /// Takes the lock that every copy of the game takes to save, as another copy would. Closing
    /// the descriptor ends it.
    int HoldTheLock() const {
        const int holder = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
        EXPECT_EQ(flock(holder, LOCK_EX), 0);
        return holder;
    }

    /// Until a save of another process has made its draft, and so holds the lock.
    void AwaitADraft() const {
        while (Drafts().empty()) {
            usleep(1000);
        }
    }

    static void InAnotherCopy(const std::function<void()>& copy) { InCopiesAtOnce({copy}); }

    /// In a copy that runs as the ordinary user, which a player's account stands for.
    static constexpr uid_t Player = 65534;
    static void BecomeThePlayer() {
        ASSERT_EQ(setresgid(Player, Player, Player), 0);
        ASSERT_EQ(setresuid(Player, Player, Player), 0);
    }

    void ExpectThePlayersFile() const {
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, Player);
        EXPECT_EQ(status.st_gid, Player);
    }

    Testing::LogCapture log;
    Testing::TempFolder folder;
    const fs::path file = folder.Path() / "vemor.data";
};

TEST_F(SaveStore, KeepsDefaultsAndTheOrderOfKeysAndWritesOnlyOnSave) {
    EXPECT_EQ(GetInt("b", 7), 7);
    EXPECT_EQ(GetInt("b", 8), 7);
    SetInt("B", 1);
    EXPECT_FALSE(fs::exists(file));
    ASSERT_TRUE(Saved());
    EXPECT_EQ(folder.Read(file), SaveFormat::Wrap(Dump()));

    Unload();
    SetInt("a", 2);
    SetInt("b", 3);
    Load();
    EXPECT_THAT(Dump(), HasSubstr(R"("intValues":[3,1,2],"intKeys":["b","B","a"])"));

    Reset();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(GetInt("b", 9), 9);
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(SaveStore, HandsOutTheStoreItselfLoadedFirst) {
    ASSERT_TRUE(SaveLevel(4));
    Unload();
    DataManagement::Data& store = Data();
    ASSERT_THAT(store.intTable.Entries(), SizeIs(1));
    EXPECT_EQ(store.intTable.Entries().front().key, "level");
    EXPECT_EQ(store.intTable.Entries().front().value, 4);

    store.boolTable.GetVal("SoundOn") = false;
    EXPECT_FALSE(GetBool("SoundOn", true));
}

TEST_F(SaveStore, EveryValueSurvivesARestart) {
    const std::vector<float> floats{0.1f, FLT_MAX, FLT_TRUE_MIN, INFINITY, -INFINITY, NAN};
    const std::vector<std::string> strings{"", "\"\\\n\0é"s, "NaN", "not \xFF UTF-8"};
    std::vector<int>& ints = GetIntList("k");
    for (int i = 0; i < 100; ++i) {
        GetIntList(std::to_string(i)); // must not move the first list
    }
    ints = {INT32_MIN, INT32_MAX};
    GetFloatList("k") = floats;
    GetStringList("k") = strings;
    SetLong("k", INT64_MAX);
    SetBool("k", true);
    SetFloat("k", -1.1f);
    SetString("\xFE", "one");
    SetString("\xFF", "another");
    ASSERT_TRUE(Saved());

    Unload();
    EXPECT_THAT(GetIntList("k"), ElementsAre(INT32_MIN, INT32_MAX));
    EXPECT_THAT(GetFloatList("k"), Pointwise(NanSensitiveFloatNear(0.0f), floats));
    EXPECT_EQ(GetStringList("k"), strings);
    EXPECT_EQ(GetLong("k", 0), INT64_MAX);
    EXPECT_TRUE(GetBool("k", false));
    EXPECT_EQ(GetFloat("k", 0.0f), -1.1f);
    EXPECT_EQ(GetString("\xFF", ""), "another");
}

TEST_F(SaveStore, EveryTruncatedFileIsKeptUnderANameOfItsOwn) {
    ASSERT_TRUE(SaveLevel(5));
    const std::string whole = folder.Read(file);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        folder.Write(file, whole.substr(0, length));
        ASSERT_EQ(LevelAfterRestart(), 0);
        ASSERT_EQ(log.warnings.size(), length + 1);
    }
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::string aside = "vemor.data.damaged-" + std::to_string(length + 1);
        ASSERT_THAT(log.warnings[length], HasSubstr(aside));
        ASSERT_EQ(folder.Read(aside), whole.substr(0, length));
    }
    EXPECT_TRUE(SaveLevel(1));
}

TEST_F(SaveStore, ADamagedFileNeverTakesTheNameOfAnother) {
    using Testing::DiskFault;
    const auto expectKeptBesideTheRival = [&] {
        EXPECT_EQ(folder.Read("vemor.data.damaged-1"), Testing::FaultyDisk::RivalBytes);
        EXPECT_EQ(folder.Read("vemor.data.damaged-2"), "damaged");
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("vemor.data.damaged-2")));
        EXPECT_FALSE(fs::exists(file));
        fs::remove(folder.Path() / "vemor.data.damaged-1");
        fs::remove(folder.Path() / "vemor.data.damaged-2");
        log.warnings.clear();
    };

    folder.Write(file, "damaged");
    {
        const Testing::FaultyDisk disk{DiskFault::NameTakenMeanwhile};
        EXPECT_EQ(LevelAfterRestart(), 0);
    }
    expectKeptBesideTheRival();

    folder.Write(file, "damaged");
    {
        const Testing::FaultyDisk disk{DiskFault::NameTakenMeanwhile,
                                       DiskFault::NoRenameWithoutReplacing};
        EXPECT_EQ(LevelAfterRestart(), 0);
    }
    expectKeptBesideTheRival();
}

TEST_F(SaveStore, ADamagedFileThatCannotBeMovedAsideIsLeftAlone) {
    // So long a folder that the path of the file fits, but no name made from it does.
    constexpr std::size_t LongestName = 200;
    const std::size_t folderLength = PATH_MAX - "/vemor.data.damaged"s.size();
    fs::path deep = folder.Path();
    while (deep.native().size() < folderLength) {
        const std::size_t left = folderLength - deep.native().size() - 1;
        deep /= std::string(left <= LongestName ? left : std::min(LongestName, left / 2), 'd');
    }
    Engine::DataFolder::Set(deep);
    folder.Write(FilePath(), "damaged");
    ASSERT_EQ(DurableFile::Read(FilePath()), "damaged");

    EXPECT_EQ(LevelAfterRestart(), 0);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(Logged(fmt::format("The save file {} is damaged ({}), and cannot be "
                                               "moved aside: File name too long. The game goes "
                                               "on, but saves nothing over it.",
                                               FilePath().string(), DamageOf("damaged")))));
    EXPECT_THAT(log.warnings, IsEmpty());
    ExpectSaveOverAnUnmovableFileRefused("File name too long");
    EXPECT_EQ(folder.Read(FilePath()), "damaged");
}

TEST_F(SaveStore, ADamagedFileInAFolderThatTakesNoNewFileIsLeftAlone) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "a folder's permissions do not stop root";
    }
    folder.Write(file, "damaged");
    fs::permissions(folder.Path(), fs::perms(0555));
    EXPECT_EQ(LevelAfterRestart(), 0);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("), and cannot be moved aside: Permission denied.")));
    ExpectSaveOverAnUnmovableFileRefused("Permission denied");
    fs::permissions(folder.Path(), fs::perms(0755));
    EXPECT_EQ(folder.Read(file), "damaged");
}

TEST_F(SaveStore, AFileThatCannotBeOpenedIsNeverOverwritten) {
    fs::create_symlink(file, file); // unlike permissions, a loop stops every user
    EXPECT_EQ(LevelAfterRestart(), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Cannot load the save file")));
    ExpectFailedSave("Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(file));

    // Once it reads, the save that waited takes it in, under the lock, and writes.
    fs::remove(file);
    DataManagement::Data theirs;
    theirs.intTable.GetVal("won") = 1;
    folder.Write(file, SaveFormat::Encode(theirs));
    EXPECT_TRUE(FinishSaving());
    EXPECT_EQ(LevelAfterRestart(), 2);
    EXPECT_EQ(GetInt("won", 0), 1);
}

TEST_F(SaveStore, AFileTooLargeToReadIsKeptWholeUnderANameOfItsOwnAndPlaySavesAfresh) {
    folder.Write(file, "");
    fs::resize_file(file, DurableFile::MaxReadBytes + 1); // sparse, so quickly made
    EXPECT_EQ(LevelAfterRestart(), 0);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("(it is larger than the 64 MiB that the game "
                                                    "reads). It is kept as ")));
    EXPECT_EQ(fs::file_size(folder.Path() / "vemor.data.damaged-1"), DurableFile::MaxReadBytes + 1);
    EXPECT_TRUE(SaveLevel(2));
    EXPECT_EQ(LevelAfterRestart(), 2);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(SaveStore, NeverWritesWhatItsOwnLoadWouldRefuse) {
    constexpr std::size_t MostItems = SerializableData::MaxItems;
    // The sixteen member names, the level's key and value, and a list's key, its member name and
    // its values.
    constexpr std::size_t ListsOfMost = MostItems - 16 - 2 - 2;
    GetIntList("list").resize(ListsOfMost);
    ASSERT_TRUE(SaveLevel(1));
    Unload();
    EXPECT_THAT(GetIntList("list"), SizeIs(ListsOfMost));
    EXPECT_THAT(log.warnings, IsEmpty());
    const std::string saved = folder.Read(file);

    const std::string tooMany =
        fmt::format("it would hold more than {} values and names, which no load takes", MostItems);
    const struct {
        const char* what;
        std::function<void()> fill;
        std::string reason;
    } cases[] = {
        {"a value too many", [] { GetIntList("list").push_back(0); }, tooMany},
        // Each of its bytes is a value in the file.
        {"a string not UTF-8", [] { SetString("s", std::string(MostItems, '\xFF')); }, tooMany},
        {"too many bytes",
         [] {
             GetIntList("list").clear();
             SetString("s", std::string(DurableFile::MaxReadBytes, 's'));
         },
         "it would be larger than the 64 MiB that the game reads"},
    };
    for (const auto& [what, fill, reason] : cases) {
        SCOPED_TRACE(what);
        Unload();
        fill();
        EXPECT_FALSE(Saved());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("vemor.data: " + reason +
                                                            ", and the file stays as it was")));
        EXPECT_TRUE(folder.Read(file) == saved);
    }
    // Nor does a file damaged since the load make way for a save that is refused.
    Unload();
    GetIntList("list").push_back(0);
    folder.Write(file, "damaged");
    EXPECT_FALSE(Saved());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr(tooMany + ", and the file stays as it was")));
    EXPECT_EQ(folder.Read(file), "damaged");
    EXPECT_THAT(Drafts(), IsEmpty());
}

TEST_F(SaveStore, WhatIsNotARegularFileIsNeitherWaitedOnNorReplaced) {
    const HangGuard guard(10); // seconds; opening a pipe may wait for its other end for ever
    const struct {
        const char* name;
        std::function<void()> make;
        fs::file_type type;
    } cases[] = {
        {"pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"device", [&] { fs::create_symlink("/dev/zero", file); }, fs::file_type::character},
        {"folder", [&] { fs::create_directory(file); }, fs::file_type::directory},
    };
    for (const auto& [name, make, type] : cases) {
        SCOPED_TRACE(name);
        make();
        EXPECT_EQ(LevelAfterRestart(), 0);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("vemor.data: Not a regular file")));
        ExpectFailedSave("Not a regular file");
        EXPECT_EQ(fs::status(file).type(), type);
        fs::remove(file);
    }

    EXPECT_EQ(LevelAfterRestart(), 0);        // with no file, which a save may make
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); // made after the store loaded
    ExpectFailedSave("Not a regular file");
    EXPECT_TRUE(fs::is_fifo(file));
}

TEST_F(SaveStore, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole) {
    using Testing::DiskFault;
    ASSERT_TRUE(SaveLevel(1));

    {
        const FileSizeLimit limit(100); // writing stops halfway
        ExpectFailedSave("File too large");
    }
    const struct {
        DiskFault fault;
        const char* reason;
    } faults[] = {
        {DiskFault::FullDisk, "No space left on device"},
        {DiskFault::FailedSync, "Input/output error"},
        {DiskFault::FailedClose, "Input/output error"},
        {DiskFault::FailedRename, "Input/output error"},
    };
    for (const auto& [fault, reason] : faults) {
        SCOPED_TRACE(reason);
        const Testing::FaultyDisk disk{fault};
        ExpectFailedSave(reason);
    }

    folder.Write("full/kept", "old"); // a folder is not replaced
    EXPECT_THROW(DurableFile::Replace(folder.Path() / "full", "new"), std::system_error);
    EXPECT_EQ(folder.Read("full/kept"), "old");

    EXPECT_THAT(Drafts(), IsEmpty());
    EXPECT_EQ(LevelAfterRestart(), 1);
    EXPECT_TRUE(SaveLevel(3));
    EXPECT_EQ(LevelAfterRestart(), 3);
}

TEST_F(SaveStore, ADraftNeverFollowsALinkNorOpensAFileAlreadyThere) {
    ASSERT_TRUE(SaveLevel(1));
    const fs::path coming[] = {ComingDraftPath(1), ComingDraftPath(2), ComingDraftPath(3),
                               ComingDraftPath(4)};
    folder.Write("elsewhere", "someone's");
    const fs::path elsewhere = folder.Path() / "elsewhere";
    fs::create_symlink(elsewhere, folder.Path() / "vemor.data.tmp"); // the name drafts once had
    fs::create_symlink(elsewhere, coming[0]);
    fs::create_symlink(folder.Path() / "nothing", coming[1]);
    ASSERT_EQ(mkfifo(coming[2].c_str(), 0600), 0); // no one reads it
    folder.Write(coming[3], "another process with this number is writing this");
    folder.Write("vemor.data.tmp-1-1", "another process is writing this");
    folder.Write("vemor.data.tmp-1-2", "left by another process that was killed");
    folder.Write("vemor.data.tmp-notes", "not a draft");
    std::vector<int> writers;
    for (const fs::path& locked : {coming[3], folder.Path() / "vemor.data.tmp-1-1"}) {
        writers.push_back(open(locked.c_str(), O_RDONLY));
        ASSERT_EQ(flock(writers.back(), LOCK_EX), 0);
    }

    EXPECT_TRUE(SaveLevel(7));
    std::ranges::for_each(writers, close);
    EXPECT_EQ(LevelAfterRestart(), 7);
    EXPECT_EQ(folder.Read(elsewhere), "someone's");
    EXPECT_FALSE(fs::exists(folder.Path() / "nothing"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(folder.Read(coming[3]), "another process with this number is writing this");
    EXPECT_EQ(folder.Read("vemor.data.tmp-notes"), "not a draft");
    // All but the draft of the killed run is left as it is.
    EXPECT_THAT(Drafts(),
                UnorderedElementsAre("vemor.data.tmp", coming[0].filename(), coming[1].filename(),
                                     coming[2].filename(), coming[3].filename(),
                                     "vemor.data.tmp-1-1", "vemor.data.tmp-notes"));
}

TEST_F(SaveStore, ADraftRemovedBeforeItIsLockedIsMadeAnew) {
    const Testing::FaultyDisk disk{Testing::DiskFault::RemovedBeforeLocked};
    EXPECT_TRUE(SaveLevel(8));
    EXPECT_EQ(LevelAfterRestart(), 8);
    EXPECT_THAT(Drafts(), IsEmpty());
}

TEST_F(SaveStore, TwoProcessesSavingAtOnceBothSaveWholeFiles) {
    constexpr int Saves = 200;
    const auto savingOften = [&](const std::string& name) {
        return [&, name] {
            for (int count = 1; count <= Saves; ++count) {
                SetString("saved by", name);
                SetInt("count", count);
                ASSERT_TRUE(Saved());
            }
            EXPECT_THAT(log.TakeErrors(), IsEmpty());
        };
    };
    InCopiesAtOnce({savingOften("one"), savingOften("another")});

    Unload();
    EXPECT_THAT(GetString("saved by", ""), AnyOf("one", "another"));
    EXPECT_EQ(GetInt("count", 0), Saves);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_THAT(Drafts(), IsEmpty());
}

TEST_F(SaveStore, MakesAMissingFolderForThePlayerAloneAndReportsOneThatCannotBeMade) {
    folder.Write("obstacle", "");
    Engine::DataFolder::Set(folder.Path() / "obstacle" / "game");
    ExpectFailedSave("Not a directory");

    fs::remove(folder.Path() / "obstacle");
    const mode_t umaskBefore = umask(022);
    const bool saved = Saved();
    umask(umaskBefore);
    EXPECT_TRUE(saved);
    EXPECT_EQ(LevelAfterRestart(), 2);
    for (const char* made : {"obstacle", "obstacle/game"}) {
        EXPECT_EQ(fs::status(folder.Path() / made).permissions(), fs::perms::owner_all) << made;
    }
}

TEST_F(SaveStore, WithoutAFolderNothingIsReadAndEachSaveSaysWhy) {
    ASSERT_TRUE(SaveLevel(4));
    Engine::DataFolder::SetMissing("no home");
    EXPECT_EQ(LevelAfterRestart(), 0);
    ExpectFailedSave("no home");
    Engine::DataFolder::Set(folder.Path());
    EXPECT_EQ(LevelAfterRestart(), 4);
}

/// Saves ever higher levels, and sends each one down the pipe before it begins on it.
[[noreturn]] void SaveUntilKilled(int pipe) {
    for (int level = GetInt("level", 0) + 1;; ++level) {
        SetInt("level", level);
        if (write(pipe, &level, sizeof level) != sizeof level || !Saved()) {
            _exit(1);
        }
    }
}

TEST_F(SaveStore, AProcessKilledWhileSavingLeavesTheOldOrTheNewProgress) {
    constexpr int Kills = 1000;
    constexpr int LongestLife = 1500; // microseconds
    ASSERT_TRUE(SaveLevel(1));
    for (int round = 0; round < Kills; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            SaveUntilKilled(ends[1]);
        }
        close(ends[1]);

        int begun = 0;
        const auto readNext = [&] { return read(ends[0], &begun, sizeof begun) > 0; };
        readNext();
        usleep(Engine::Random::Range(0, LongestLife));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (readNext()) {
        }
        close(ends[0]);

        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ASSERT_THAT(LevelAfterRestart(), AnyOf(begun - 1, begun));
        ASSERT_THAT(log.warnings, IsEmpty());
    }
    EXPECT_TRUE(SaveLevel(1)); // and removes the drafts that the killed runs left
    EXPECT_THAT(Drafts(), IsEmpty());
}

/// The game's rule for a win: progress never goes down.
void WinLevel(int level) {
    RaiseInt("level", level + 1);
    ASSERT_TRUE(Saved());
}

TEST_F(SaveStore, TwoCopiesKeepEachOthersChangesInEitherOrder) {
    const auto switchSoundOff = [] {
        SetBool("SoundOn", false);
        ASSERT_TRUE(Saved());
    };
    const auto winTheFirstLevel = [] { WinLevel(0); };
    for (const bool isSettingFirst : {true, false}) {
        SCOPED_TRACE(isSettingFirst ? "the setting saved first" : "the win saved first");
        Reset();
        // This copy starts as the game does, reading both keys.
        ASSERT_EQ(GetInt("level", 0), 0);
        ASSERT_TRUE(GetBool("SoundOn", true));
        GetIntList("played").push_back(1);

        InAnotherCopy(isSettingFirst ? switchSoundOff : winTheFirstLevel);
        (isSettingFirst ? winTheFirstLevel : switchSoundOff)();
        EXPECT_THAT(log.TakeErrors(), IsEmpty());

        Unload();
        EXPECT_EQ(GetInt("level", 0), 1);
        EXPECT_FALSE(GetBool("SoundOn", true));
        EXPECT_THAT(GetIntList("played"), ElementsAre(1));
    }
}

TEST_F(SaveStore, AWinDecidesFromTheFileAsItIsNowWithThisCopysChangesOnTop) {
    ASSERT_TRUE(SaveLevel(1));
    SetBool("SoundOn", false); // and not saved
    std::vector<int>& played = GetIntList("played");
    InAnotherCopy([] {
        SetInt("level", 5);
        SetBool("SoundOn", true);
        GetIntList("played") = {1, 2, 3, 4};
        ASSERT_TRUE(Saved());
    });

    EXPECT_EQ(GetInt("level", 0), 5);
    EXPECT_FALSE(GetBool("SoundOn", true));
    EXPECT_THAT(played, ElementsAre(1, 2, 3, 4)); // the list handed out before
    WinLevel(1);
    EXPECT_EQ(LevelAfterRestart(), 5);
    EXPECT_FALSE(GetBool("SoundOn", true));
}

TEST_F(SaveStore, CopiesSavingAtOnceLoseNoneOfEachOthersKeys) {
    constexpr int Saves = 150;
    const auto savingOften = [](const char* key) {
        return [key] {
            for (int count = 1; count <= Saves; ++count) {
                SetInt(key, count);
                ASSERT_TRUE(Saved());
            }
        };
    };
    InCopiesAtOnce({savingOften("one"), savingOften("another")});
    Unload();
    EXPECT_EQ(GetInt("one", 0), Saves);
    EXPECT_EQ(GetInt("another", 0), Saves);
}

TEST_F(SaveStore, ADamagedFileFoundWhileAnotherCopyIsSavingIsMovedAsideByTheNextSave) {
    folder.Write(file, "damaged");
    const int holder = HoldTheLock();
    EXPECT_EQ(LevelAfterRestart(), 0);
    close(holder);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    EXPECT_TRUE(SaveLevel(2));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("vemor.data.damaged-1")));
    EXPECT_EQ(folder.Read("vemor.data.damaged-1"), "damaged");
    EXPECT_EQ(LevelAfterRestart(), 2);
}

TEST_F(SaveStore, ProgressOutlivesADamagedFileMovedAsideByASaveThatFails) {
    ASSERT_TRUE(SaveLevel(5));
    folder.Write(file, "damaged");
    {
        const Testing::FaultyDisk disk{Testing::DiskFault::FullDisk};
        ExpectFailedSave("No space left on device");
    }
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("vemor.data.damaged-1")));
    EXPECT_TRUE(Saved());
    EXPECT_EQ(LevelAfterRestart(), 2);
}

TEST_F(SaveStore, SyncsTheFolderOnlyOnceItHasLetTheLockGo) {
    const int syncs = Testing::FaultyDisk::FolderSyncs();
    ASSERT_TRUE(SaveLevel(1));
    ASSERT_TRUE(SaveLevel(2));
    EXPECT_EQ(Testing::FaultyDisk::FolderSyncs(), syncs + 2);
    EXPECT_EQ(Testing::FaultyDisk::FolderSyncsUnderLock(), 0);
}

TEST_F(SaveStore, ReadsOpenTheFileOnlyOnceItHasChanged) {
    ASSERT_TRUE(SaveLevel(1));
    Testing::FaultyDisk::CountOpens(file.string());
    for (int frame = 0; frame < 1000; ++frame) {
        ASSERT_EQ(GetInt("level", 0), 1);
    }
    EXPECT_EQ(Testing::FaultyDisk::Opens(), 0);

    InAnotherCopy([] { ASSERT_TRUE(SaveLevel(2)); });
    EXPECT_EQ(GetInt("level", 0), 2);
    EXPECT_EQ(GetInt("level", 0), 2);
    EXPECT_EQ(Testing::FaultyDisk::Opens(), 1);
}

/// Until the saves beside the test have written what was asked for, by themselves.
void AwaitWritten() {
    while (IsSavePending()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST_F(SaveStore, ASaveHeldOffByAnotherCopyWaitsBesideTheGameAndLosesNothing) {
    const HangGuard guard(30); // seconds
    ASSERT_TRUE(SaveLevel(1));
    int holder = HoldTheLock();
    // The lock is named, not the file.
    const std::string held = fmt::format(
        "another copy of the game has held the lock on {} for over 3 s", folder.Path().string());
    const std::string heldOff =
        fmt::format("The save file {} waits, as {}. The game keeps its progress, and saves it once "
                    "the lock is free, at the latest as it ends.",
                    file.string(), held);
    SetInt("level", 2);
    EXPECT_TRUE(Save()); // at once, whoever holds the lock
    EXPECT_TRUE(IsSavePending());
    EXPECT_FALSE(AwaitSaving());
    EXPECT_THAT(log.warnings, ElementsAre(heldOff));
    EXPECT_FALSE(AwaitSaving()); // and tries again, telling it once
    EXPECT_THAT(log.warnings, ElementsAre(heldOff));
    close(holder);
    AwaitWritten(); // with no further save asked for
    EXPECT_THAT(log.infos, Contains(fmt::format("The save file {} is written.", file.string())));
    EXPECT_EQ(LevelAfterRestart(), 2);

    // At the end, the save waits as long as the copy ahead takes, longer than in play.
    holder = HoldTheLock();
    EXPECT_FALSE(SaveLevel(3));
    std::thread slowCopy([&holder] {
        std::this_thread::sleep_for(std::chrono::seconds(4));
        close(holder);
    });
    EXPECT_TRUE(FinishSaving());
    slowCopy.join();
    holder = HoldTheLock();
    EXPECT_TRUE(FinishSaving()); // with nothing pending, at once
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    EXPECT_EQ(LevelAfterRestart(), 3);

    // Only a last save that gives up says that the progress is lost.
    // Here the end comes while a try of the game's own waits, which the log counts in.
    SetInt("level", 4);
    ASSERT_TRUE(Save());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(FinishSaving(std::chrono::seconds(1)));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(AllOf(StartsWith("Cannot write the save file "),
                                  EndsWith(fmt::format("another copy of the game has held the "
                                                       "lock on {} for over 1 s, and the progress "
                                                       "since the last save is lost",
                                                       folder.Path().string())))));

    Reset();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(AllOf(StartsWith("Cannot delete the save file "),
                                  EndsWith(held + ", and the file stays as it was"))));
    close(holder);
    EXPECT_EQ(LevelAfterRestart(), 3);
}

TEST_F(SaveStore, ASaveThatTheDiskFailedIsTriedAgainAndAtTheEnd) {
    const HangGuard guard(30); // seconds
    ASSERT_TRUE(SaveLevel(1));
    {
        const Testing::FaultyDisk disk{Testing::DiskFault::FullDisk};
        ExpectFailedSave("No space left on device");
        EXPECT_TRUE(IsSavePending());
    }
    AwaitWritten(); // room is made again, and the save is tried again by itself
    EXPECT_EQ(LevelAfterRestart(), 2);

    {
        const Testing::FaultyDisk disk{Testing::DiskFault::FullDisk};
        ExpectFailedSave("No space left on device");
    }
    EXPECT_TRUE(FinishSaving()); // at once, before the next try was due
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    EXPECT_EQ(LevelAfterRestart(), 2);

    {
        const Testing::FaultyDisk disk{Testing::DiskFault::FullDisk};
        EXPECT_FALSE(SaveLevel(3));
        log.TakeErrors();
        EXPECT_FALSE(FinishSaving());
    }
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(EndsWith("vemor.data: No space left on device, and the progress since "
                                     "the last save is lost")));
    EXPECT_TRUE(IsSavePending());
    EXPECT_TRUE(FinishSaving()); // and a later end tries it again
    EXPECT_EQ(LevelAfterRestart(), 3);
}

TEST_F(SaveStore, WhatChangesWhileASaveIsMadeGoesWithTheNext) {
    ASSERT_TRUE(SaveLevel(1));
    {
        const Testing::FaultyDisk disk{Testing::DiskFault::SlowSync};
        SetInt("level", 2);
        RaiseInt("best", 5);
        ASSERT_TRUE(Save());
        AwaitADraft(); // the save has read the file and is writing it
        SetInt("level", 3);
        RaiseInt("best", 7);
        SetBool("SoundOn", false);
        ASSERT_TRUE(AwaitSaving());
    }
    // The save wrote what was asked for, and the store keeps what came after.
    EXPECT_EQ(SaveFormat::Decode(folder.Read(file)).intTable.GetVal("level"), 2);
    EXPECT_EQ(GetInt("level", 0), 3);
    EXPECT_FALSE(GetBool("SoundOn", true));
    // The later raise is still one, decided again from the file.
    InAnotherCopy([] {
        RaiseInt("best", 9);
        ASSERT_TRUE(Saved());
    });
    ASSERT_TRUE(Saved());
    EXPECT_EQ(LevelAfterRestart(), 3);
    EXPECT_EQ(GetInt("best", 0), 9);
    EXPECT_FALSE(GetBool("SoundOn", true));
}

TEST_F(SaveStore, ASettingSwitchedBackWhileItsSaveIsMadeStaysSwitchedBack) {
    SetBool("SoundOn", true);
    ASSERT_TRUE(Saved());
    {
        const Testing::FaultyDisk disk{Testing::DiskFault::SlowSync};
        SetBool("SoundOn", false);
        ASSERT_TRUE(Save());
        AwaitADraft();
        SetBool("SoundOn", true);
        ASSERT_TRUE(Save());
        // For the later save too, which waits behind the first.
        EXPECT_TRUE(AwaitSaving());
        EXPECT_FALSE(IsSavePending());
    }
    EXPECT_TRUE(GetBool("SoundOn", false));
    EXPECT_TRUE(SaveFormat::Decode(folder.Read(file)).boolTable.GetVal("SoundOn"));
}

TEST_F(SaveStore, ASaveAskedForWhileAnotherIsMadeKeepsWhatAnotherCopySavedBetweenThem) {
    const HangGuard guard(20); // seconds
    SetInt("k", 0);
    ASSERT_TRUE(Saved());
    int holder = -1;
    {
        const Testing::FaultyDisk disk{Testing::DiskFault::SlowSync};
        SetInt("k", 1);
        ASSERT_TRUE(Save());
        AwaitADraft();
        SetBool("other", true);
        ASSERT_TRUE(Save()); // with k at 1, which the first save writes
        while (SaveFormat::Decode(folder.Read(file)).intTable.GetVal("k") != 1) {
            usleep(200); // until the first save's rename; its folder's sync follows
        }
        holder = HoldTheLock(); // another copy saves k at 2 before the second save
        DataManagement::Data theirs = SaveFormat::Decode(folder.Read(file));
        theirs.intTable.GetVal("k") = 2;
        folder.Write(file, SaveFormat::Encode(theirs));
    }
    close(holder);
    ASSERT_TRUE(FinishSaving());
    EXPECT_EQ(LevelAfterRestart(), 0);
    EXPECT_EQ(GetInt("k", 0), 2);
    EXPECT_TRUE(GetBool("other", false));
}

TEST_F(SaveStore, CopiesThatShareAProcessNumberNameTheirDraftsApart) {
    // Each copy is the first process of a namespace of its own, so both are process 1.
    std::vector<std::string> drafts;
    for (int copy = 0; copy < 2; ++copy) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        AwaitSaving();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            if (unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) {
                _exit(3);
            }
            if (const pid_t first = fork(); first != 0) {
                int status = 0;
                waitpid(first, &status, 0);
                _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
            }
            if (getpid() != 1 || !SaveLevel(copy)) {
                _exit(1);
            }
            const std::string draft = fs::path(Testing::FaultyDisk::LastRenamed()).filename();
            _exit(write(ends[1], draft.data(), draft.size()) == ssize_t(draft.size()) ? 0 : 1);
        }
        close(ends[1]);
        char name[NAME_MAX] = {};
        const ssize_t length = read(ends[0], name, sizeof name);
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
            GTEST_SKIP() << "this system lets no process make namespaces of its own";
        }
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        drafts.emplace_back(name, std::max<ssize_t>(length, 0));
    }
    EXPECT_THAT(drafts[0], HasSubstr("-1-"));
    EXPECT_NE(drafts[0], drafts[1]);
}

TEST_F(SaveStore, WhereLocksAreRefusedOnlyDraftsLeftLongUntouchedAreRemoved) {
    const char* abandoned = "vemor.data.tmp-7-1"; // as older versions named them
    const char* live = ".vemor-draft-7-00000000000000ab-2";
    folder.Write(abandoned, "left by a run that was killed");
    fs::last_write_time(folder.Path() / abandoned,
                        fs::file_time_type::clock::now() - std::chrono::minutes(2));
    folder.Write(live, "being written");
    {
        const Testing::FaultyDisk disk{Testing::DiskFault::LocksRefused};
        EXPECT_TRUE(SaveLevel(2));
    }
    EXPECT_THAT(Drafts(), ElementsAre(live));
    EXPECT_EQ(LevelAfterRestart(), 2);
}

TEST_F(SaveStore, AnInterruptedOpenIsTriedAgain) {
    const Testing::FaultyDisk disk{Testing::DiskFault::InterruptedOpen};
    EXPECT_TRUE(SaveLevel(3));
    EXPECT_EQ(LevelAfterRestart(), 3);
}

TEST_F(SaveStore, AReplacedFileKeepsItsPermissionsAndANewOneIsMadeAsBefore) {
    const mode_t umaskBefore = umask(022);
    ASSERT_TRUE(SaveLevel(1));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
    for (const int kept : {0600, 0640, 0604, 0664}) {
        SCOPED_TRACE(kept);
        fs::permissions(file, fs::perms(kept));
        ASSERT_TRUE(SaveLevel(kept));
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(kept));
    }
    umask(umaskBefore);
    EXPECT_EQ(LevelAfterRestart(), 0664);
}

TEST_F(SaveStore, AnyNameThatTheFolderTakesCanBeReplaced) {
    for (std::size_t length = NAME_MAX - 4; length <= NAME_MAX; ++length) {
        SCOPED_TRACE(length);
        const fs::path named = folder.Path() / std::string(length, 'n');
        DurableFile::Replace(named, "one");
        DurableFile::Replace(named, "two");
        EXPECT_EQ(folder.Read(named), "two");
    }
    EXPECT_THAT(Drafts(), IsEmpty());
}

TEST_F(SaveStore, AFileWhoseListsDoNotPairUpOrWhoseTextIsEmptyIsDamaged) {
    for (const std::string text : {"", R"({"intKeys":["level","a","b"],"intValues":[4]})"}) {
        SCOPED_TRACE(text);
        const std::string bytes = SaveFormat::Wrap(text);
        folder.Write(file, bytes);
        EXPECT_EQ(LevelAfterRestart(), 0);
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("(" + DamageOf(bytes) + ")")));
        EXPECT_EQ(folder.Read("vemor.data.damaged-1"), bytes);
        fs::remove(folder.Path() / "vemor.data.damaged-1");
        log.warnings.clear();
    }
}

TEST_F(SaveStore, AWinThatWaitsForTheLockKeepsTheHigherLevelSavedMeanwhile) {
    const HangGuard guard(10); // seconds
    ASSERT_TRUE(SaveLevel(0));
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const int holder = HoldTheLock();
    const pid_t winner = StartCopy([&] {
        close(holder);                    // the lock stays the parent's
        ASSERT_EQ(GetInt("level", 0), 0); // as the game reads it before the win
        ASSERT_EQ(write(ends[1], "r", 1), 1);
        WinLevel(0);
    });
    char ready = 0;
    ASSERT_EQ(read(ends[0], &ready, 1), 1);
    usleep(50'000); // for the win to reach the lock
    // Another copy's save of a further level lands while the winner waits.
    DataManagement::Data further;
    further.intTable.GetVal("level") = 3;
    DurableFile::Replace(file, SaveFormat::Encode(further));
    close(holder);
    AwaitCopy(winner);
    close(ends[0]);
    close(ends[1]);
    EXPECT_EQ(LevelAfterRestart(), 3);
}

TEST_F(SaveStore, ARaiseIsDecidedAgainFromTheFileAtEachSave) {
    ASSERT_TRUE(SaveLevel(2));
    {
        const Testing::FaultyDisk disk{Testing::DiskFault::FailedRename}; // the raise is kept
        RaiseInt("level", 4);
        EXPECT_FALSE(Saved());
        log.TakeErrors();
    }
    {
        // Another copy saves, in this process, as the save that failed waits to be tried again
        // beside it: some emulators start no thread in a process forked meanwhile.
        const int holder = HoldTheLock();
        DataManagement::Data theirs = SaveFormat::Decode(folder.Read(file));
        theirs.intTable.GetVal("level") = 6;
        DurableFile::Replace(file, SaveFormat::Encode(theirs));
        close(holder);
    }
    EXPECT_EQ(GetInt("level", 0), 6);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(LevelAfterRestart(), 6);

    RaiseInt("level", 8);
    SetInt("level", 8); // a change of this copy's, as any set, and no longer a raise
    InAnotherCopy([] { ASSERT_TRUE(SaveLevel(9)); });
    ASSERT_TRUE(Saved());
    EXPECT_EQ(LevelAfterRestart(), 8);
}

TEST_F(SaveStore, ACopyOfAnotherUserTakesTheSameLock) {
    // A lock file that the other user cannot open, as one left by root or made under umask 077.
    const bool isRoot = geteuid() == 0;
    const fs::path lockFile = folder.Path() / "vemor.data.lock";
    folder.Write(lockFile, "");
    fs::permissions(lockFile, fs::perms(isRoot ? 0600 : 0000));
    fs::permissions(folder.Path(), fs::perms(0777));
    ASSERT_TRUE(SaveLevel(1));

    // One copy saves slowly, as on a phone, while a copy of another user saves its own key.
    const pid_t slow = StartCopy([] {
        const Testing::FaultyDisk disk{Testing::DiskFault::SlowSync};
        SetString("saved by", "the slow copy");
        ASSERT_TRUE(Saved());
    });
    AwaitADraft();
    InAnotherCopy([&] {
        if (isRoot) {
            BecomeThePlayer();
            ASSERT_FALSE(HasFatalFailure());
        }
        SetInt("won", 1);
        ASSERT_TRUE(Saved());
    });
    AwaitCopy(slow);

    Unload();
    EXPECT_EQ(GetString("saved by", ""), "the slow copy");
    EXPECT_EQ(GetInt("won", 0), 1);
    fs::permissions(lockFile, fs::perms(0600));
}

TEST_F(SaveStore, WhereNoLockCanBeHadItIsSaidOnce) {
    const Testing::FaultyDisk disk{Testing::DiskFault::LocksRefused};
    ASSERT_TRUE(SaveLevel(1));
    ASSERT_TRUE(SaveLevel(2));
    Reset();
    EXPECT_THAT(log.warnings,
                ElementsAre(fmt::format("The data folder {} cannot be locked (No locks "
                                        "available), so copies of the game that run at once may "
                                        "undo each other's saves.",
                                        folder.Path().string())));
}

TEST_F(SaveStore, AReplacedFileKeepsItsOwnerAndGroup) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    ASSERT_TRUE(SaveLevel(1));
    ASSERT_EQ(chown(file.c_str(), Player, Player), 0);
    ASSERT_TRUE(SaveLevel(2));
    ExpectThePlayersFile();

    // So the user's own copy can still replace it.
    fs::permissions(folder.Path(), fs::perms(0777));
    InAnotherCopy([] {
        BecomeThePlayer();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(GetInt("level", 0), 2);
        ASSERT_TRUE(SaveLevel(3));
    });
    EXPECT_EQ(LevelAfterRestart(), 3);
}

TEST_F(SaveStore, AFirstSaveInAnotherUsersFolderIsThatUsers) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    ASSERT_EQ(chown(folder.Path().c_str(), Player, Player), 0);
    const mode_t umaskBefore = umask(077); // as a root shell may have
    const bool saved = SaveLevel(1);
    umask(umaskBefore);
    ASSERT_TRUE(saved);
    ExpectThePlayersFile();

    InAnotherCopy([] {
        BecomeThePlayer();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(GetInt("level", 0), 1);
        ASSERT_TRUE(SaveLevel(2));
    });
    EXPECT_EQ(LevelAfterRestart(), 2);
}

TEST_F(SaveStore, AResetWaitsForASaveThatReadTheFileBefore) {
    ASSERT_TRUE(SaveLevel(3));
    const pid_t slow = StartCopy([] {
        const Testing::FaultyDisk disk{Testing::DiskFault::SlowSync};
        ASSERT_TRUE(SaveLevel(4));
    });
    AwaitADraft();
    Reset();
    AwaitCopy(slow);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(LevelAfterRestart(), 0);
}

TEST_F(SaveStore, AListHandedOutBeforeAnotherCopysResetStaysTheStores) {
    std::vector<int>& played = GetIntList("played");
    played.push_back(1);
    ASSERT_TRUE(SaveLevel(1));
    InAnotherCopy(Reset);

    EXPECT_EQ(GetInt("level", 0), 0); // the reset is seen
    EXPECT_THAT(played, IsEmpty());
    played.push_back(2);
    ASSERT_TRUE(Saved());
    Unload();
    EXPECT_THAT(GetIntList("played"), ElementsAre(2));
}

} // namespace
} // namespace VemorLib::DataManagement::DataManager
