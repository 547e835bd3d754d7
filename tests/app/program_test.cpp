/*
 * Runs the built program as a child process and judges it by its exit status, log, saves and
 * screenshots. ProgramTest gives each test a folder of its own, where Command sends what the
 * program prints to output.txt and its log to log.txt. Run waits for the end, while Start leaves
 * the program going, so that a test can signal it and follow its log. The tests of a held-off save
 * take the lock with StartHeldOffWin, end the run in some way, collect it with WaitFor and read
 * from NextStart which level was kept. VirtualDisplay serves the tests that need a window.
 */
#include "app/x_client.h"
#include "engine/runtime/asset_folder.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace App {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using namespace std::string_literals; // for a NUL inside a file

/// The most memory that any child process has held so far, in KiB.
long PeakMemoryOfChildren() {
    // This covers children that have been waited for, and ru_maxrss is the largest of them, not
    // their sum. The value can therefore grow but not fall, so a run that serves as the measure
    // must come before the run that is compared with it.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

/// A file in /tmp that another user owns, where only a file's owner may replace it.
std::optional<std::filesystem::path> FindAnotherUsersFileInTmp() {
    struct stat tmp {};
    // The sticky bit is what keeps users from replacing each other's files. It does not bind the
    // owner of the folder, so a /tmp that belongs to this user would not do.
    if (stat("/tmp", &tmp) != 0 || (tmp.st_mode & S_ISVTX) == 0 || tmp.st_uid == geteuid()) {
        return std::nullopt;
    }
    std::error_code failure;
    // With an error code, a folder that cannot be read ends the search instead of throwing.
    for (std::filesystem::directory_iterator entry("/tmp", failure), end; !failure && entry != end;
         entry.increment(failure)) {
        struct stat file {};
        // lstat looks at a link itself, so a link is not taken for the file that it leads to. An
        // entry that has gone since it was listed fails here and is passed over.
        if (lstat(entry->path().c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
            file.st_uid != geteuid()) {
            return entry->path();
        }
    }
    return std::nullopt;
}

/// A terminal would act on it, or the log was cut short at it, or it would read otherwise than it
/// says: the bidirectional controls and the line and paragraph separators.
bool HoldsAControlCharacter(std::string_view log) {
    constexpr std::string_view LineChangers[] = {
        "\u061c", "\u200e", "\u200f", "\u2028", "\u2029", "\u202a", "\u202b",
        "\u202c", "\u202d", "\u202e", "\u2066", "\u2067", "\u2068", "\u2069",
    };
    // The newline is let through, as it ends each line of the log. The cast is needed because
    // iscntrl is undefined for a negative char, which a byte above 0x7f can be.
    const auto isControl = [](char each) {
        return each != '\n' && std::iscntrl(static_cast<unsigned char>(each));
    };
    // These characters take two or three bytes each in UTF-8, so they are searched for as whole
    // sequences and not byte by byte.
    const auto isIn = [&](std::string_view changer) {
        return log.find(changer) != std::string_view::npos;
    };
    return std::ranges::any_of(log, isControl) || std::ranges::any_of(LineChangers, isIn);
}

/// An X server of its own, for as long as this lives, with room for the window at the size that the
/// replays are measured in.
class VirtualDisplay {
public:
    // Xvfb picks a free display number and writes it to the pipe. The reads below block until its
    // line is complete or the pipe closes, so the constructor returns with the server started or
    // given up. "99" and a newline give the name ":99"; a pipe that closes without a digit leaves
    // the name empty.
    VirtualDisplay() {
        int ends[2] = {};
        if (pipe(ends) != 0) {
            return;
        }
        server = fork();
        if (server == 0) {
            close(ends[0]);
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
            // The write end stays open across exec, as pipe() does not mark it otherwise, so its
            // number can be handed over as text.
            const std::string told = std::to_string(ends[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", told.c_str(), "-screen", "0", "800x1200x24",
                   "-nolisten", "tcp", nullptr);
            // Reached when Xvfb cannot be started. _exit leaves out the exit handlers and buffered
            // output that the child has inherited from the test program.
            _exit(EXIT_FAILURE);
        }
        // The parent has to drop its own write end, or the pipe would stay open after a failed
        // start and the read below would wait for ever.
        close(ends[1]);
        std::string number;
        for (char each = 0; read(ends[0], &each, 1) == 1 && each != '\n';) {
            number += each;
        }
        close(ends[0]);
        if (!number.empty()) {
            name = ":" + number;
        }
    }
    // A copy would stop and wait for the same process a second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() { End(); }

    /// Empty when Xvfb could not make one.
    const std::string& Name() const { return name; }

    // May be called more than once, as a test can end the server before the destructor does. The
    // check also covers a failed fork, and it matters: kill with -1 would signal every process
    // that this user may signal.
    void End() {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
            server = -1;
        }
    }

private:
    pid_t server = -1;
    std::string name;
};

/// A win in a window draws every frame, which an emulator's software drawing makes last for many
/// minutes.
bool IsWindowedWinTooSlow() {
    // Command puts CAUSEWAY_EMULATOR in front of the program, so an empty one means that the
    // program runs directly.
    return !std::string_view(CAUSEWAY_EMULATOR).empty();
}

/// Runs the real program, without a display, in a folder of its own that also takes its saves.
class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        // -1 if the shell that ran the command was itself ended by a signal.
        int exitCode;
        std::string log;
    };

    /// `environment` holds further settings, which may override the test's own.
    Outcome Run(std::string_view arguments, std::string_view environment = "") const {
        return RunHere(Command(arguments, environment));
    }

    /// Runs the program in a window on a display of 480x360 pixels, if Xvfb can make one.
    std::optional<Outcome> RunOnSmallDisplay(std::string_view arguments) const {
        // The script exits with this code when Xvfb gives no display, and it is turned into
        // nullopt below. The program's own codes must differ from it, or a real outcome would be
        // lost.
        constexpr int NoServer = 125;
        // Both files are emptied first, so that neither a log nor a display number of an earlier
        // run is read. The loop ends once the number is there or the server has died. DISPLAY is
        // expanded by the script's shell, and so not before the file is filled. The program's
        // status is kept aside because kill and wait would replace it.
        folder.Write("small_display.sh",
                     fmt::format(R"(: >log.txt
: >display.txt
Xvfb -displayfd 3 -screen 0 480x360x24 -nolisten tcp 3>display.txt 2>/dev/null &
server=$!
while [ ! -s display.txt ] && kill -0 $server 2>/dev/null; do sleep 0.05; done
[ -s display.txt ] || exit {}
{}
status=$?
kill $server
wait $server
exit $status
)",
                                 NoServer, Command(arguments, "DISPLAY=:$(cat display.txt)")));
        const Outcome outcome = RunHere("sh small_display.sh");
        return outcome.exitCode == NoServer ? std::nullopt : std::optional(outcome);
    }

    /// Runs the program in this folder, with these settings added to its environment.
    std::string Command(std::string_view arguments, std::string_view environment = "") const {
        // The display variables of the session are removed, so a run has a display only if
        // `environment` gives one. env applies settings from left to right, so `environment`,
        // which comes last, wins over the XDG settings here. The arguments go in as shell text: ''
        // reaches the program as an empty value. The two output files are relative, so the caller
        // must have changed to the folder first.
        return fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' "
            "XDG_DATA_HOME='{0}' {4} {1} '{2}' {3} >output.txt 2>log.txt",
            folder.Path().string(), CAUSEWAY_EMULATOR, program.string(), arguments, environment);
    }

    /// Starts the program in this folder without waiting for it; `shell` runs first, in the shell
    /// that then becomes the program. An interrupt reaches it as from a terminal, even where this
    /// test was started in the background, ignoring it.
    pid_t Start(std::string_view arguments, std::string_view shell = "",
                std::string_view environment = "") const {
        // exec puts env in the place of the shell, and env in turn gives way to what it starts.
        // The process id from fork therefore stays that of the run, and a signal sent to it does
        // not stop at a shell in between.
        const std::string command = fmt::format("cd '{}' && {}exec {}", folder.Path().string(),
                                                shell, Command(arguments, environment));
        const pid_t run = fork();
        if (run == 0) {
            // An ignored signal stays ignored across exec, so it has to be reset before the shell
            // starts. A trap in `shell` is set later and still holds.
            signal(SIGINT, SIG_DFL);
            signal(SIGQUIT, SIG_DFL);
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            _exit(EXIT_FAILURE);
        }
        return run;
    }

    /// Until the log of the run holds `text`, or the run has ended.
    void WaitForLog(pid_t run, std::string_view text) const {
        // WNOWAIT leaves an ended run to be collected, so that WaitFor can still get its status.
        // waitid also returns 0 when nothing has ended yet, and then si_pid stays 0, hence the
        // second condition.
        const auto hasEnded = [run] {
            siginfo_t ended{};
            return waitid(P_PID, static_cast<id_t>(run), &ended, WEXITED | WNOHANG | WNOWAIT) ==
                       0 &&
                   ended.si_pid == run;
        };
        // The end of the run also ends the wait, so a caller that relies on the text must still
        // look for it in the log.
        while (!hasEnded() && folder.Read("log.txt").find(text) == std::string::npos) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// The status of the run once it has ended, or nullopt if it goes on past `patience`.
    static std::optional<int>
    WaitFor(pid_t run, std::chrono::milliseconds patience = std::chrono::minutes(5)) {
        // The steady clock is not moved by a change of the system time. The result is the raw
        // status for WIFEXITED and WIFSIGNALED, not an exit code. Once it is returned the process
        // has been collected and cannot be waited for again. After nullopt the run still goes on,
        // and the caller has to end it and wait once more.
        const auto until = std::chrono::steady_clock::now() + patience;
        int status = 0;
        while (waitpid(run, &status, WNOHANG) != run) {
            if (std::chrono::steady_clock::now() > until) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return status;
    }

    /// Starts a run that wins the first level while this test holds the lock on its data folder, as
    /// another copy does while it saves, and returns once the log says that the win waits.
    pid_t StartHeldOffWin(std::string_view arguments = "--headless --frames 1000000",
                          std::string_view environment = "") {
        const std::filesystem::path saves = folder.Path() / "saves";
        // Progress from an earlier case would start the run at a later level, so each call begins
        // with an empty folder.
        std::filesystem::remove_all(saves);
        std::filesystem::create_directory(saves);
        // The lock belongs to the open file, which a forked child shares. Without O_CLOEXEC the
        // run would inherit the descriptor and keep the lock held even after this test had closed
        // its own.
        lockHolder = open(saves.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Taken before the run starts, so that the win cannot be saved first.
        EXPECT_EQ(flock(lockHolder, LOCK_EX), 0);
        const pid_t run = Start(fmt::format("--seed 1 --data-dir saves --input "
                                            "'" CAUSEWAY_REPLAYS "/win_first_level.txt' {}",
                                            arguments),
                                "", environment);
        WaitForLog(run, "waits");
        return run;
    }

    // Closing the descriptor drops the lock. The member is set back to -1 so that TearDown does
    // not close the same number again, which might by then belong to another file.
    void LetGoOfTheLock() { close(std::exchange(lockHolder, -1)); }

    /// StartHeldOffWin in a window on `display`; none where Xvfb gave no display or the program
    /// found no window on it.
    std::optional<pid_t> StartHeldOffWinInAWindow(const VirtualDisplay& display) {
        if (display.Name().empty()) {
            return std::nullopt;
        }
        // The empty arguments replace the default ones, so this run is neither headless nor
        // limited in frames, and it goes on until something ends it.
        const pid_t run = StartHeldOffWin("", "DISPLAY=" + display.Name());
        return FoundNoWindow() ? std::nullopt : std::optional(run);
    }

    /// Whether the last run found no window on the display that Xvfb gave, which a test passes
    /// over.
    bool FoundNoWindow() const {
        return folder.Read("log.txt").find("there is no display") != std::string::npos;
    }

    /// The log of a short run from the saves of StartHeldOffWin.
    std::string NextStart() const { return Run("--headless --frames 60 --data-dir saves").log; }

    // std::system waits for the shell, so the log is complete when it is read. The command itself
    // must send the log to log.txt, as Command does.
    Outcome RunHere(const std::string& command) const {
        const int status =
            std::system(fmt::format("cd '{}' && {}", folder.Path().string(), command).c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read("log.txt")};
    }

    /// Runs the program as another user, which only root can do, and which fails where the user
    /// cannot be had or cannot start the program, as when an emulator's libraries lie in a folder
    /// closed to it. This folder becomes the user's.
    std::optional<Outcome> RunAs(uid_t user, std::string_view arguments) const {
        constexpr int NoUser = 125;
        // The user needs to write output.txt and log.txt here. Giving a folder away takes root, so
        // for others the function ends at this point.
        if (chown(folder.Path().c_str(), user, user) != 0) {
            return std::nullopt;
        }
        // A trial run with --version comes first. If that fails, the shell exits with NoUser, so a
        // program that cannot start is not mistaken for one that refused its arguments. The second
        // command writes log.txt anew, so the log returned is that of the real run.
        const std::string command =
            fmt::format("cd '{}' && {{ {} || exit {}; }} && {}", folder.Path().string(),
                        Command("--version"), NoUser, Command(arguments));
        const pid_t child = fork();
        if (child == 0) {
            // The order matters: once setuid has given up root, the process may no longer change
            // its groups.
            if (setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0) {
                execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            }
            _exit(NoUser);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return exitCode == NoUser ? std::nullopt
                                  : std::optional<Outcome>({exitCode, folder.Read("log.txt")});
    }

    void ExpectSuccess(std::string_view arguments) const {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, EXIT_SUCCESS) << arguments << "\n" << outcome.log;
    }

    // A refusal means a failing exit code and a log of exactly one line that holds the complaint.
    // A run that had already logged the start of a game would have a second line and fail here.
    Outcome ExpectRefusal(std::string_view arguments, std::string_view complaint) const {
        SCOPED_TRACE(arguments);
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, EXIT_FAILURE);
        EXPECT_THAT(outcome.log, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
        return outcome;
    }

    /// The PNG file of a headless run with a new save file.
    std::string Screenshot(std::string_view input, std::string_view arguments) {
        // The counter names both the picture and the save folder, so the first call gives 1.png
        // with saves/1 and the next 2.png with saves/2. Without that, a run could go on from the
        // progress of the one before, and two pictures would differ for that reason.
        folder.Write("input.txt", input);
        ExpectSuccess(fmt::format("--headless --input input.txt --screenshot {0}.png "
                                  "--data-dir saves/{0} {1}",
                                  ++shotCount, arguments));
        return folder.Read(fmt::format("{}.png", shotCount));
    }

    /// From now on, runs a copy of the program that has nothing beside it but this boot scene.
    void ShipWith(std::string_view bootScene) {
        // Written before the copy, as copy_file makes no folders. The copy also fails if its
        // target exists, so this can be called once in a test; a later scene is written over
        // boot.json directly.
        folder.Write("game/assets/scenes/boot.json", bootScene);
        program = folder.Path() / "game/causeway";
        std::filesystem::copy_file(CAUSEWAY_PROGRAM, program);
    }

    // A test that is skipped or stops at a failed ASSERT leaves early and may still hold the lock.
    void TearDown() override {
        if (lockHolder >= 0) {
            LetGoOfTheLock();
        }
    }

    // The test framework makes a new fixture for each test, so the folder, the program's path and
    // the counter start afresh.
    Testing::TempFolder folder;
    std::filesystem::path program = CAUSEWAY_PROGRAM;
    int shotCount = 0;
    int lockHolder = -1; // while StartHeldOffWin holds the lock
};

// The path is relative because StartHeldOffWin passes "saves" as the data folder.
constexpr const char* WinWaits = "saves/vemor.data waits, as another copy of the game has held the "
                                 "lock on saves for over 3 s.";
constexpr const char* InterruptNotice = "Press Ctrl-C again to end it at once, unsaved.";
// Levels are counted from 0, so "level 1" is the second one. Some tests compare these lines with
// the whole log, newline included, and so also show that nothing else was logged.
constexpr const char* FirstLevelStarts = "analytics: game started, level 0\n";
constexpr const char* SecondLevelStarts = "analytics: game started, level 1\n";

TEST_F(ProgramTest, PrintsItsHelpAndVersion) {
    // Each run writes output.txt anew, so it is read before the next one starts.
    ExpectSuccess("--help");
    EXPECT_THAT(folder.Read("output.txt"),
                AllOf(HasSubstr("--screenshot FILE"), HasSubstr("FILE (at most 16 MiB)")));
    ExpectSuccess("--version");
    EXPECT_THAT(folder.Read("output.txt"), StartsWith("Causeway 1."));
}

TEST_F(ProgramTest, RefusesBadOptionsInOneLine) {
    // An ordinary file, for the cases that need a folder and cannot have one at this name.
    folder.Write("file", "");
    // With its ending, the name is four characters longer than a file name may be.
    const std::string tooLong =
        "--headless --frames 1 --screenshot " + std::string(NAME_MAX, 's') + ".png";
    // The link leads to itself, so following it cannot end at a file.
    std::filesystem::create_symlink("loop.png", folder.Path() / "loop.png");
    // The arguments come first, then words that the one line of the log must hold. The count
    // 99999999999 does not fit in 32 bits, and it has to be refused with its digits unchanged
    // rather than wrap to another number. Where a value is '', the shell takes the quotes away and
    // the program gets an empty argument.
    const std::pair<const char*, const char*> cases[] = {
        {"--fly", "--fly"},
        {"--size 540", "--size"},
        {"--size 0x960", "--size"},
        {"--size 540x960px", "--size"},
        {"--frames 0", "--frames: 0 is not from 1 to"},
        {"--frames 99999999999", "--frames: 99999999999 is not from 1 to"},
        {"--frames abc", "--frames: \"abc\" is not a whole number"},
        {"--frames 1.5", "--frames: \"1.5\" is not a whole number"},
        {"--seed -1", "--seed"},
        {"--headless", "--headless would run unseen for ever: add --frames N"},
        {"--headless --screenshot shot.png", "add --frames"},
        {"--headless --frames 1 --data-dir file", "file: cannot make the data folder: Not a dir"},
        {"--headless --frames 1 --data-dir file/saves", "file/saves"},
        {"--headless --frames 1 --scene scenes/nowhere.json", "scenes/nowhere.json"},
        {"--headless --frames 1 --input nowhere.txt", "nowhere.txt"},
        {"--headless --frames 1 --input .", "cannot read"},
        {"--headless --frames 1 --screenshot nowhere/shot.png", "there is no folder nowhere"},
        {"--headless --frames 1 --screenshot .", "the file cannot be written"},
        {"--headless --frames 1 --screenshot /dev/full",
         "/dev/full: the file cannot be written, as it is not a regular file"},
        {"--headless --frames 1 --input ''", "--input: the value is empty"},
        {"--headless --frames 1 --screenshot ''", "--screenshot: the value is empty"},
        {"--headless --frames 1 --data-dir ''", "--data-dir: the value is empty"},
        {"--headless --frames 1 --seed ''", "--seed: the value is empty"},
        {tooLong.c_str(), ".png: the file cannot be written: File name too long"},
        {"--headless --frames 1 --screenshot loop.png",
         "loop.png: the file cannot be written: Too many levels of symbolic links"},
    };
    for (const auto& [arguments, complaint] : cases) {
        ExpectRefusal(arguments, complaint);
    }
}

TEST_F(ProgramTest, NamesTheBadLineOfAnInputFile) {
    for (const std::string line : {"soon down 1 2", "-1 down 1 2", "1.5 down 1 2", "1 jump 1 2",
                                   "1 down 1", "1 down 1 2x", "1 up 1 2 3", "1 key-down Spade"}) {
        SCOPED_TRACE(line);
        folder.Write("input.txt", "# fine so far\n\n1 key-down space\r\n2 move 0.5 -3\n" + line);
        ExpectRefusal("--headless --frames 1 --input input.txt", "input.txt:5:");
    }
}

TEST_F(ProgramTest, RefusesAnInputWithoutEnd) {
    // A single comment line of a little over 1 MiB without a newline, so the bound on a line has
    // to hold for comments as well.
    folder.Write("input.txt", "# " + std::string(std::size_t{1} << 20, '='));
    ExpectRefusal("--headless --frames 1 --input input.txt",
                  "input.txt:1: the line is longer than");
    // Without that bound, a device that a check let through would fill the memory, not fail.
    if (!HasFailure()) {
        ExpectRefusal("--headless --frames 1 --input /dev/zero",
                      "/dev/zero: cannot read the input file: it is not a regular file");
    }
}

TEST_F(ProgramTest, RefusesAnInputOverItsBoundAtOnceAndKeepsOneWithinItSmall) {
    constexpr std::size_t Bound = std::size_t{16} << 20; // bytes, as --help says
    folder.Write("huge.txt", "");
    // Growing the file by its size alone writes no data, so 200 MiB cost hardly any time.
    std::filesystem::resize_file(folder.Path() / "huge.txt", std::uintmax_t{200} << 20);
    ExpectRefusal("--headless --frames 1 --input huge.txt",
                  "huge.txt: cannot read the input file: it is larger than 16 MiB");

    // As many events as a file within the bound can hold, each on the shortest line there is.
    constexpr std::string_view Line = "2 up 1 2\n";
    std::string events;
    // A line takes 9 bytes, so 16,777,216 / 9 gives 1,864,135 lines, or 16,777,215 bytes, one less
    // than the bound.
    for (std::size_t i = 0; i < Bound / Line.size(); ++i) {
        events += Line;
    }
    folder.Write("full.txt", events);
    // The bare run has to come first, since the peak that is read after it cannot fall again.
    ExpectSuccess("--headless --frames 1");
    const long bareRun = PeakMemoryOfChildren(); // KiB
    ExpectSuccess("--headless --frames 1 --input full.txt");

    // Each event is kept in 24 bytes, less than three times its line.
    EXPECT_LT(PeakMemoryOfChildren() - bareRun, 4 * static_cast<long>(Bound >> 10));
}

TEST_F(ProgramTest, RefusesAPipeAsInputAtOnceEvenOneThatTakesTheFileNameLate) {
    const std::string pipe = (folder.Path() / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    const auto run = [this](std::string_view input) {
        // Opening a pipe to read waits until someone opens it to write, which nobody does here.
        // timeout turns such a wait into an exit code of its own.
        return RunHere("timeout 10 " +
                       Command(fmt::format("--headless --frames 1 --input {}", input)));
    };
    const Outcome outcome = run("pipe");
    EXPECT_EQ(outcome.exitCode, EXIT_FAILURE);
    EXPECT_THAT(outcome.log,
                HasSubstr("pipe: cannot read the input file: it is not a regular file"));

    // A file checked before it is opened could be a pipe by then, which would never open.
    folder.Write("plain.txt", "1 down 1 2\n");
    // A rename replaces input.txt in one step, so the name exists at every moment, now for the
    // plain file and now for the pipe. What is renamed is a second link, so both originals stay in
    // place for the next swap.
    const auto swap = [this](const char* from) {
        const std::filesystem::path spare = folder.Path() / "spare";
        link((folder.Path() / from).c_str(), spare.c_str());
        rename(spare.c_str(), (folder.Path() / "input.txt").c_str());
    };
    // Done once before the thread starts, so that the first run already finds an input.txt.
    swap("plain.txt");
    // The destructor of a jthread asks it to stop and joins it. That happens at the end of the
    // test body, before the fixture removes the folder in which the thread works.
    const std::jthread swapper([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            swap("pipe");
            swap("plain.txt");
        }
    });
    constexpr int RunCount = 20;
    constexpr int TimedOut = 124; // the exit code of timeout
    // A swap falls between a check and an opening only by chance, hence the many runs. A run may
    // succeed or refuse, depending on which file it met, so the timeout is the one wrong result.
    for (int i = 0; i < RunCount && !HasFailure(); ++i) {
        EXPECT_NE(run("input.txt").exitCode, TimedOut) << "a run waited for the pipe to open";
    }
}

TEST_F(ProgramTest, DoesNotRunUnseenWithoutADisplay) {
    // Command has removed the display variables, so there is nowhere to open a window. The words
    // looked for are the command line that the message offers instead.
    ExpectRefusal("--frames 1", "--headless --frames 300 --screenshot shot.png");
}

TEST_F(ProgramTest, WarnsWhenTheDisplayHasNoRoomForTheSizeThatAnInputFileIsMeasuredIn) {
    folder.Write("input.txt", "");
    const std::optional<Outcome> scripted =
        RunOnSmallDisplay("--frames 2 --size 540x960 --input input.txt");
    if (!scripted || scripted->log.find("there is no display") != std::string::npos) {
        GTEST_SKIP() << "Xvfb gave no display that the program could open a window on";
    }
    // The same size without an input file. The window is again too small for 540x960, but no
    // positions are measured in it, so there must be no warning.
    const std::optional<Outcome> unscripted = RunOnSmallDisplay("--frames 2 --size 540x960");
    ASSERT_TRUE(unscripted);

    EXPECT_EQ(scripted->exitCode, EXIT_SUCCESS) << scripted->log;
    EXPECT_THAT(scripted->log,
                AllOf(HasSubstr("warning: the window is only "),
                      HasSubstr(", not the 540x960 asked for, so an --input file measured in")));
    EXPECT_EQ(unscripted->exitCode, EXIT_SUCCESS) << unscripted->log;
    // The sanitizers' own report may follow in the same stream, so only the game's words count.
    EXPECT_THAT(unscripted->log, testing::Not(HasSubstr("warning")));
}

TEST_F(ProgramTest, ACountedRunFailsIfAnErrorWasLogged) {
    // Its opening moves a container that it is not given.
    ShipWith(R"({"objects": [{"components": [{"type": "Canvas"}, {"type": "AnimatedCanvas"}]}]})");

    const Outcome outcome = Run("--headless --frames 2");

    EXPECT_EQ(outcome.exitCode, EXIT_FAILURE);
    EXPECT_THAT(outcome.log, HasSubstr("(in AnimatedCanvas on"));
}

TEST_F(ProgramTest, RefusesAnAssetsFolderBesideItWithoutScenes) {
    ShipWith(R"({"objects": []})");
    // The assets folder itself stays, so the program finds one beside it and has to refuse it for
    // what it lacks.
    std::filesystem::remove_all(folder.Path() / "game/assets/scenes");

    ExpectRefusal("--headless --frames 1", "game/assets has no scenes folder");
}

TEST_F(ProgramTest, PlaysInputInItsFrameAndMeasuresItFromTheTopLeft) {
    // The button fills the upper left quarter: of 40x60 pixels, those with x below 20 and less
    // than 30 from the top. The point 10 10 hits it when measured from the top left, and would
    // miss it if y were measured from the bottom.
    ShipWith(R"({"objects": [{"components": [{"type": "Canvas"}], "children": [{"components": [
        {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0.5, 1]},
        {"type": "Image"}, {"type": "Button"}]}]}]})");
    const auto shot = [this](const char* input) {
        return Screenshot(input, "--size 40x60 --frames 3");
    };
    // The picture that the others are compared with. They are compared inside EXPECT_TRUE, as
    // EXPECT_EQ would print the bytes of both files on a failure.
    const std::string unpressed = shot("");

    // Three frames are drawn, so a press in frame 3 still shows and one in frame 4 comes too late.
    // The last input lists the release before the press; played by frame number the button ends up
    // released, while in the order of the lines it would stay pressed.
    EXPECT_TRUE(shot("3 down 10 10") != unpressed);
    EXPECT_TRUE(shot("4 down 10 10") == unpressed);
    EXPECT_TRUE(shot("3 up 10 10\n2 down 10 10") == unpressed);
}

TEST_F(ProgramTest, TheSameSeedAndInputGiveTheSameGame) {
    // The press and the release come before the last frame, 420, so that their effect can be seen
    // in the picture.
    const char* const openSettings = "400 down 120 15\n402 up 120 15";
    const char* const arguments = "--size 135x240 --frames 420 --seed 7";
    const std::string first = Screenshot(openSettings, arguments);

    EXPECT_TRUE(Screenshot(openSettings, arguments) == first);
    // Shows that the input does change the picture, without which the equality above would prove
    // little.
    EXPECT_TRUE(Screenshot("", arguments) != first);
}

TEST_F(ProgramTest, AReplayWinsTheFirstLevelAndTheNextRunResumesAtTheSecond) {
    const Outcome won = Run("--headless --seed 1 --frames 3600 --data-dir saves "
                            "--input '" CAUSEWAY_REPLAYS "/win_first_level.txt'");

    EXPECT_EQ(won.exitCode, EXIT_SUCCESS) << won.log;
    EXPECT_THAT(won.log, StartsWith("analytics: game started, level 0\n"
                                    "analytics: game finished, completed, score 0, level 0\n"
                                    "analytics: game started, level 1\n"));
    EXPECT_THAT(folder.Read("saves/vemor.data"), HasSubstr("last_unlocked_level"));
    // The whole log is compared: the second run must start at level 1 from the saved file and
    // complain of nothing.
    EXPECT_EQ(Run("--headless --frames 60 --data-dir saves").log,
              "analytics: game started, level 1\n");
}

TEST_F(ProgramTest, AWinThatAnotherCopysLockHeldOffIsSavedWhenSignalsEndTheRun) {
    // A termination, and a signal that only ends a program by default; the two hang-ups of a
    // closing terminal, and other signals that follow one another; an interrupt, alone or after
    // another signal.
    const std::vector<int> cases[] = {
        {SIGTERM},          {SIGUSR1},          {SIGHUP, SIGHUP}, {SIGTERM, SIGHUP},
        {SIGTERM, SIGTERM}, {SIGPIPE, SIGTERM}, {SIGINT},         {SIGQUIT, SIGINT, SIGTERM},
    };
    for (const std::vector<int>& signals : cases) {
        SCOPED_TRACE(testing::PrintToString(signals));
        const pid_t run = StartHeldOffWin();
        for (const int signal : signals) {
            kill(run, signal);
            std::this_thread::sleep_for(std::chrono::milliseconds(200)); // each on its own
        }
        // Let go only after the last signal, so that the save is still waiting when each of them
        // arrives.
        LetGoOfTheLock();
        // value() throws if the run has not ended within the default five minutes, which fails the
        // test.
        const int status = WaitFor(run).value();

        // The run must die by the signal, not exit with a code, and by the first one sent: SIGPIPE
        // followed by SIGTERM has to read as SIGPIPE.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signals[0]) << status;
        const std::string log = folder.Read("log.txt");
        EXPECT_THAT(log, HasSubstr(WinWaits));
        EXPECT_THAT(log, testing::Not(HasSubstr("error")));
        // A first interrupt says that a second one ends the run unsaved.
        const bool isInterrupted = std::ranges::find(signals, SIGINT) != signals.end();
        EXPECT_EQ(log.find(InterruptNotice) != std::string::npos, isInterrupted) << log;
        EXPECT_EQ(NextStart(), SecondLevelStarts);
    }
}

TEST_F(ProgramTest, ASecondInterruptEndsTheRunAtOnceUnsaved) {
    const pid_t run = StartHeldOffWin();
    kill(run, SIGINT);
    // The second interrupt must wait for this. Signals of one kind do not queue, so two sent in
    // quick succession could arrive as one.
    WaitForLog(run, InterruptNotice);
    EXPECT_THAT(folder.Read("log.txt"), HasSubstr(InterruptNotice));
    kill(run, SIGINT);
    // A run that still waited for its save could not end in this time, as the lock is let go only
    // afterwards.
    const std::optional<int> status = WaitFor(run, std::chrono::seconds(10)); // the lock still held
    LetGoOfTheLock();

    ASSERT_TRUE(status) << "it waited for the save";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT) << *status;
    // The win was given up, so the next run starts at the first level again.
    EXPECT_EQ(NextStart(), FirstLevelStarts);
}

TEST_F(ProgramTest, AWindowedRunSavesItsScreenshotAndEnds) {
    if (IsWindowedWinTooSlow()) {
        GTEST_SKIP() << "a run in a window takes too long under the emulator";
    }
    VirtualDisplay display;
    if (display.Name().empty()) {
        GTEST_SKIP() << "Xvfb gave no display";
    }
    const pid_t run = Start("--frames 30 --data-dir saves --screenshot shot.png", "",
                            "DISPLAY=" + display.Name());
    const std::optional<int> status = WaitFor(run, std::chrono::seconds(60));
    // A run that hangs is killed and collected before any check can leave the test, so that it
    // does not outlive it.
    if (!status) {
        kill(run, SIGKILL);
        WaitFor(run);
    }
    // Asked before the status is judged, since a run without a window would otherwise count as a
    // failure of the program.
    if (FoundNoWindow()) {
        GTEST_SKIP() << "the program could not open a window on the display that Xvfb gave";
    }

    ASSERT_TRUE(status) << "it never ended";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS) << *status;
    // These are the first four bytes of every PNG file.
    EXPECT_THAT(folder.Read("shot.png"), StartsWith("\x89PNG"));
}

TEST_F(ProgramTest, EndsSoonAfterASignalWhenNoSaveWaits) {
    // Sanitizers and an emulator slow the program down, so they get ten seconds where a plain
    // build gets one.
    const auto bound = CAUSEWAY_SANITIZED || !std::string_view(CAUSEWAY_EMULATOR).empty()
                           ? std::chrono::seconds(10)
                           : std::chrono::seconds(1);
    VirtualDisplay display;
    // The headless case runs everywhere, and the windowed one joins it where Xvfb gave a display.
    std::vector<std::pair<std::string, std::string>> cases = {{"--headless --frames 1000000", ""}};
    if (!display.Name().empty()) {
        cases.emplace_back("", "DISPLAY=" + display.Name());
    }
    for (const auto& [arguments, environment] : cases) {
        SCOPED_TRACE(arguments);
        const pid_t run = Start(arguments + " --data-dir saves", "", environment);
        WaitForLog(run, "game started");
        if (FoundNoWindow()) {
            // The run has ended by itself, and this collects it.
            WaitFor(run);
            continue; // Xvfb gave a display that the program could not open a window on
        }
        kill(run, SIGTERM);
        const std::optional<int> status = WaitFor(run, bound);
        // As above, a run that goes on too long is ended here, so that the ASSERT below leaves no
        // process behind.
        if (!status) {
            kill(run, SIGKILL);
            WaitFor(run);
        }

        ASSERT_TRUE(status) << folder.Read("log.txt");
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
    }
}

TEST_F(ProgramTest, AClosedWindowGoesAtOnceAndTheWinIsSavedWithoutIt) {
    if (IsWindowedWinTooSlow()) {
        GTEST_SKIP() << "a win in a window takes too long under the emulator";
    }
    // The user closing it, and a signal to a windowed run.
    struct Case {
        const char* end;
        std::function<void(pid_t, const std::string&)> stop;
        // Whether the run must end by the signal, rather than exit with success.
        bool isSignalled;
    };
    const Case cases[] = {
        {"closed",
         [](pid_t, const std::string& display) {
             EXPECT_TRUE(XClient::AskToClose(display, "Causeway"));
         },
         false},
        {"hung up", [](pid_t run, const std::string&) { kill(run, SIGHUP); }, true},
    };
    for (const auto& [end, stop, isSignalled] : cases) {
        SCOPED_TRACE(end);
        // Each case gets a display of its own, so the window found there by its title is that of
        // this run. It is declared before the run starts and goes after the run has been
        // collected.
        VirtualDisplay display;
        const std::optional<pid_t> started = StartHeldOffWinInAWindow(display);
        if (!started) {
            GTEST_SKIP() << "no window could be had on a display of Xvfb's";
        }
        const pid_t run = *started;
        // Without a window to begin with, the check that it has gone would pass for no reason.
        ASSERT_TRUE(XClient::HasWindow(display.Name(), "Causeway"));
        stop(run, display.Name());
        // Gone while the save still waits for the lock.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The window may take a moment to go, so it is looked for again and again, for five
        // seconds at most.
        while (XClient::HasWindow(display.Name(), "Causeway") &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Noted before the lock is let go. After that the run can save and end, and the window
        // would vanish with the process in any case.
        const bool isShown = XClient::HasWindow(display.Name(), "Causeway");
        LetGoOfTheLock();
        const int status = WaitFor(run).value();

        EXPECT_FALSE(isShown) << "the window stayed while the save waited";
        if (isSignalled) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << status;
        }
        EXPECT_THAT(folder.Read("log.txt"), testing::Not(HasSubstr("error")));
        EXPECT_EQ(NextStart(), SecondLevelStarts);
    }
}

TEST_F(ProgramTest, AWinIsSavedWhenTheDisplayFailsAndTheRunFails) {
    if (IsWindowedWinTooSlow()) {
        GTEST_SKIP() << "a win in a window takes too long under the emulator";
    }
    struct Case {
        const char* failure;
        std::function<void(VirtualDisplay&)> fail;
        const char* said; // where {} is the display's name
    };
    const Case cases[] = {
        {"the server ends, as at a logout", [](VirtualDisplay& display) { display.End(); },
         "error: the connection to the display {} was lost, so the game ends\n"},
        {"another client destroys the window",
         [](VirtualDisplay& display) { EXPECT_TRUE(XClient::Destroy(display.Name(), "Causeway")); },
         "error: the display {} refused a request ("},
    };
    for (const auto& [failure, fail, said] : cases) {
        SCOPED_TRACE(failure);
        VirtualDisplay display;
        const std::optional<pid_t> started = StartHeldOffWinInAWindow(display);
        if (!started) {
            GTEST_SKIP() << "no window could be had on a display of Xvfb's";
        }
        const pid_t run = *started;
        fail(display);
        // The loss of the display has to be noticed while the save still waits, so the lock is
        // held until the log says so.
        WaitForLog(run, "so the game ends");
        LetGoOfTheLock();
        const int status = WaitFor(run).value();

        // The run exits by itself with a failure, as the display was lost, and yet the next start
        // below must find the win.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
        // The pattern comes from the table and not from a literal, so fmt::runtime is needed to
        // have it parsed when the test runs.
        EXPECT_THAT(folder.Read("log.txt"),
                    HasSubstr(fmt::format(fmt::runtime(said), display.Name())));
        EXPECT_EQ(NextStart(), SecondLevelStarts);
    }
}

TEST_F(ProgramTest, ASignalThatItWasStartedIgnoringStaysIgnored) {
    // As under nohup. A run that took the hang-up would stop within a frame or two.
    const pid_t run = Start("--headless --frames 1000000", "trap '' HUP; ");
    WaitForLog(run, "game started");
    kill(run, SIGHUP);
    // Here nullopt is the result that is wanted: the run has outlasted the second.
    const std::optional<int> ended = WaitFor(run, std::chrono::seconds(1));
    // The message is built only if the check fails, and then `ended` has a value.
    EXPECT_FALSE(ended) << "it ended with " << *ended;
    if (!ended) {
        // Only the hang-up is ignored, so a termination still ends the run, which is then
        // collected.
        kill(run, SIGTERM);
        WaitFor(run);
    }
}

TEST_F(ProgramTest, MakesTheDataFolderThatItIsGivenForThePlayerAlone) {
    // Under the usual umask, which leaves every folder open to all but the system's own.
    const Outcome outcome =
        RunHere("umask 022; " + Command("--headless --frames 1 --data-dir saves/mine"));
    ASSERT_EQ(outcome.exitCode, EXIT_SUCCESS) << outcome.log;
    // With a umask of 022, a folder made with the usual mode 0777 would end up as 0755. Finding
    // 0700 shows that the program asks for less by itself, for the parent folder that it had to
    // make as well as for the last one.
    for (const char* made : {"saves", "saves/mine"}) {
        EXPECT_EQ(std::filesystem::status(folder.Path() / made).permissions(),
                  std::filesystem::perms::owner_all)
            << made;
    }
}

TEST_F(ProgramTest, ALevelStartedByItsSceneHasItsNumberInTheList) {
    // Four spellings of one path. The plain one could be found by comparing text, the others only
    // if "./", a doubled slash and ".." are resolved first. The file is 02.json, and counted from
    // 0 that is level 1.
    for (const char* scene : {"scenes/levels/02.json", "./scenes/levels/02.json",
                              "scenes//levels/02.json", "scenes/levels/../levels/02.json"}) {
        EXPECT_EQ(Run(fmt::format("--headless --frames 2 --scene {}", scene)).log,
                  "analytics: game started, level 1\n")
            << scene;
    }
}

TEST_F(ProgramTest, PlaysOnWithoutAFolderForItsProgressAndSaysSo) {
    // An ordinary file stands where XDG_DATA_HOME and HOME point, so no folder can be made below
    // it. Both settings come after those of Command and replace them.
    folder.Write("blocker", "");
    const Outcome won = Run("--headless --seed 1 --frames 3600 "
                            "--input '" CAUSEWAY_REPLAYS "/win_first_level.txt'",
                            "XDG_DATA_HOME=blocker/data HOME=blocker");

    // The exit code is left unchecked, as a logged error makes a counted run fail even when the
    // game is played to the end.
    EXPECT_THAT(won.log, StartsWith("error: cannot open the user's data folder"));
    EXPECT_THAT(won.log, HasSubstr("keeps no progress"));
    EXPECT_THAT(won.log, HasSubstr("analytics: game started, level 1"));
}

TEST_F(ProgramTest, SaysAtStartThatItsDataFolderCannotBeWrittenAndPlaysOnFromTheProgressThere) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "a folder's permissions do not stop root";
    }
    // This run makes the progress that the later ones must still be able to read.
    const Outcome won = Run("--headless --seed 1 --frames 3600 --data-dir saves "
                            "--input '" CAUSEWAY_REPLAYS "/win_first_level.txt'");
    ASSERT_EQ(won.exitCode, EXIT_SUCCESS) << won.log;
    // The folder that the system gives when none is asked for, under XDG_DATA_HOME.
    const std::filesystem::path systemFolder = folder.Path() / "Causeway/";
    std::filesystem::create_directory(systemFolder);
    std::filesystem::copy_file(folder.Path() / "saves/vemor.data", systemFolder / "vemor.data");

    const std::pair<std::string, std::filesystem::path> cases[] = {
        {"--data-dir saves", "saves"},
        {"", systemFolder},
    };
    for (const auto& [arguments, dataFolder] : cases) {
        SCOPED_TRACE(arguments);
        // Joining a path to an absolute one gives the absolute one, so this works for both cases.
        // Mode 0555 lets the folder be read and entered, but no file be made in it.
        std::filesystem::permissions(folder.Path() / dataFolder, std::filesystem::perms(0555));
        const Outcome run = Run("--headless --frames 60 " + arguments);
        // Set back before the check, so that the folder can be removed whatever the result.
        std::filesystem::permissions(folder.Path() / dataFolder, std::filesystem::perms(0755));

        // The folder is named as it was given, or with the system's own trailing slash. Level 1 in
        // the last line shows that the old progress was read although nothing new can be kept.
        EXPECT_EQ(run.log, fmt::format("error: {}: the data folder cannot be written: Permission "
                                       "denied. The game goes on, but keeps no new progress.\n"
                                       "analytics: game started, level 1\n",
                                       dataFolder.string()));
    }
}

TEST_F(ProgramTest, TheSeedDecidesTheRandomDraws) {
    const std::string midShake = "--scene scenes/demos/tweens.json --size 135x240 --frames 225";

    // The runs differ in nothing but the seed, as each has a save folder of its own, so it does
    // not matter which of the two is made first.
    EXPECT_TRUE(Screenshot("", midShake + " --seed 1") != Screenshot("", midShake + " --seed 2"));
}

TEST_F(ProgramTest, AScreenshotThatCannotBeWrittenLeavesTheOldOne) {
    constexpr const char* OldPicture = "the picture of an earlier run";
    folder.Write("shots/shot.png", OldPicture);
    // As on a full disk, no file of the run may grow past a block: the log fits, the picture not.
    const Outcome outcome =
        RunHere("trap '' XFSZ; ulimit -f 1; " +
                Command("--headless --frames 2 --size 135x240 --screenshot shots/shot.png"));

    // Growing a file past the limit raises SIGXFSZ, which ends a process by default. The trap has
    // it ignored, so the write fails with an error that the program can report before it exits.
    EXPECT_EQ(outcome.exitCode, EXIT_FAILURE);
    EXPECT_THAT(outcome.log, HasSubstr("shots/shot.png: cannot write the screenshot: "));
    EXPECT_EQ(folder.Read("shots/shot.png"), OldPicture);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path() / "shots")),
              1); // no draft is left beside it
}

TEST_F(ProgramTest, RefusesBeforeTheFirstFrameAScreenshotInAFolderThatTakesNoFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "a folder's permissions do not stop root";
    }
    std::filesystem::create_directory(folder.Path() / "shots");
    std::filesystem::permissions(folder.Path() / "shots", std::filesystem::perms(0555));
    // ExpectRefusal allows a single line in the log, so the start of a game before the complaint
    // would be noticed.
    ExpectRefusal("--headless --frames 1 --screenshot shots/shot.png",
                  "shots/shot.png: the folder shots cannot be written: Permission denied");
    // Set back so that the folder can be removed with the rest.
    std::filesystem::permissions(folder.Path() / "shots", std::filesystem::perms(0755));
}

TEST_F(ProgramTest, SavesAScreenshotUnderAnyNameThatTheFolderTakes) {
    constexpr std::string_view PngSignature = "\x89PNG";
    // The length includes ".png". A name of NAME_MAX characters leaves no room for an addition, so
    // a draft that was named by adding to it could not be made; at four fewer, a short addition
    // would just fit.
    for (const std::size_t length : {NAME_MAX - 4, NAME_MAX}) {
        const std::string name = std::string(length - 4, 's') + ".png";
        SCOPED_TRACE(length);
        for (int run = 0; run < 2; ++run) { // the second replaces the first
            ExpectSuccess("--headless --frames 2 --size 135x240 --screenshot " + name);
            EXPECT_TRUE(folder.Read(name).starts_with(PngSignature));
        }
    }
}

TEST_F(ProgramTest, QuotesControlCharactersEscapedAndWhole) {
    struct Case {
        // A std::string, with the literals marked by s, because a plain character pointer would
        // end at the NUL.
        std::string input;
        std::string arguments;
        const char* shown;
    };
    // The inputs hold the real bytes, while the raw strings hold the escapes as they must be
    // printed, with a visible backslash. A character outside ASCII is shown by its bytes in UTF-8:
    // U+202E becomes \xe2\x80\xae.
    const Case cases[] = {
        {"1 down \x1b]0;title\x07 2\n", "--input input.txt",
         R"(input.txt:1: expected the number X, found "\x1b]0;title\x07")"},
        {"1 jump\0rest 1 2"s, "--input input.txt",
         R"(input.txt:1: "jump\x00rest" is not one of down, move, up)"},
        {"1 key-down Space\0junk"s, "--input input.txt",
         R"(input.txt:1: the game has no key "Space\x00junk")"},
        {"", "--input 'no\x07where.txt'", R"(no\x07where.txt: cannot read the input file)"},
        {"", "--frames '\x1b[2J'", R"(--frames: "\x1b[2J" is not a whole number)"},
        {"", "--scene 'scenes/\u202elevel.json'", R"(scenes/\xe2\x80\xaelevel.json: no such file)"},
    };
    for (const auto& [input, arguments, shown] : cases) {
        folder.Write("input.txt", input);
        const Outcome outcome = ExpectRefusal("--headless --frames 1 " + arguments, shown);
        EXPECT_FALSE(HoldsAControlCharacter(outcome.log)) << outcome.log;
    }

    // Inside the raw string the escapes are left for the JSON parser, which turns them into the
    // real characters, a NUL among them.
    ShipWith(R"({"objects": [{"components": [{"type": "Spin\u001b[2J\u0000ner"}]}]})");
    const Outcome badType =
        ExpectRefusal("--headless --frames 1",
                      R"(components[0].type: unknown component type "Spin\x1b[2J\x00ner")");
    EXPECT_FALSE(HoldsAControlCharacter(badType.log)) << badType.log;
    // Replaces the scene beside the copied program. This time the control characters are in the
    // name of an object, which comes up in an error of the running game.
    folder.Write("game/assets/scenes/boot.json",
                 R"({"objects": [{"name": "\u001b]0;Title\u0007\u2028\u2067",
        "components": [{"type": "Canvas"}, {"type": "AnimatedCanvas"}]}]})"); // and no container
    // The scene loads, so this is no refusal, and the log may hold more than one line.
    const Outcome badName = Run("--headless --frames 1");
    EXPECT_THAT(badName.log,
                HasSubstr(R"((in AnimatedCanvas on "\x1b]0;Title\x07\xe2\x80\xa8\xe2\x81\xa7"))"));
    EXPECT_FALSE(HoldsAControlCharacter(badName.log)) << badName.log;
}

TEST_F(ProgramTest, RefusesBeforeTheFirstFrameAScreenshotThatItMayNotReplace) {
    ShipWith(R"({"objects": []})");
    constexpr const char* Complaint = "the file cannot be replaced, as another user owns it";
    if (geteuid() != 0) {
        // Only root can give a file away, so one of another user must be found.
        const std::optional<std::filesystem::path> theirs = FindAnotherUsersFileInTmp();
        if (!theirs) {
            GTEST_SKIP() << "/tmp holds no file of another user, and only root could make one";
        }
        // The run must refuse before it writes, so the file of the other user is left as it is.
        ExpectRefusal("--headless --frames 1 --screenshot " + theirs->string(), Complaint);
        return;
    }
    // As one user, in a folder that lets only owners replace their files, a file of another.
    constexpr uid_t Runner = 65533;
    // Neither user is root, whom the sticky bit would not stop, and the two must differ.
    constexpr uid_t Owner = 65534;
    constexpr const char* OldPicture = "the picture of another user";
    const std::filesystem::path shots = folder.Path() / "shots";
    // Made by root and left to root, as RunAs gives away only the folder above. If the runner
    // owned this one, the sticky bit would not keep it from replacing the file.
    std::filesystem::create_directory(shots);
    // Everybody may add a file here, so a refusal can only come from who owns the old one.
    std::filesystem::permissions(shots,
                                 std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    folder.Write("shots/shot.png", OldPicture);
    ASSERT_EQ(chown((shots / "shot.png").c_str(), Owner, Owner), 0);

    const std::optional<Outcome> outcome =
        RunAs(Runner, "--headless --frames 1 --screenshot shots/shot.png");
    if (!outcome) {
        GTEST_SKIP() << "another user cannot start the program here";
    }

    EXPECT_EQ(outcome->exitCode, EXIT_FAILURE);
    EXPECT_THAT(outcome->log, StartsWith(fmt::format("error: shots/shot.png: {}", Complaint)));
    EXPECT_EQ(std::ranges::count(outcome->log, '\n'), 1) << outcome->log;
    EXPECT_EQ(folder.Read("shots/shot.png"), OldPicture);
}

TEST_F(ProgramTest, RunsEveryDemoSceneWithoutAnError) {
    int sceneCount = 0;
    const std::filesystem::path demos = Engine::FindAssetFolder() / "scenes/demos";
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(demos)) {
        if (file.extension() == ".json") {
            // A counted run fails if an error was logged, so the exit code also covers errors that
            // do not stop the scene.
            ExpectSuccess("--headless --gizmos --frames 300 --seed 1 --scene scenes/demos/" +
                          file.filename().string());
            ++sceneCount;
        }
    }
    // An empty folder would otherwise pass without a single run.
    EXPECT_GT(sceneCount, 0);
}

} // namespace
} // namespace App
