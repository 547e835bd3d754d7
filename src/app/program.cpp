#include "app/program.h"

#include "app/component_types.h"
#include "app/frame_pacer.h"
#include "app/stop_signals.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/escaped.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/device/data_folder.h"
#include "engine/device/device_error.h"
#include "engine/device/system_folders.h"
#include "engine/device/system_motor.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/debug_draw.h"
#include "lib/save/data_manager.h"
#include "lib/save/durable_file.h"

#include <fmt/core.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <mutex>
#include <random>
#include <system_error>

namespace App {
namespace {

constexpr const char* Title = "Causeway";
/// How long a minimized window sleeps at the most before it looks for a signal to stop.
constexpr auto MinimizedNap = std::chrono::milliseconds(100);

/// Why this user cannot make, rename and remove files in the folder; empty when it can.
std::string WhyUnwritable(const std::filesystem::path& folder) {
    return access(folder.c_str(), W_OK | X_OK) == 0 ? std::string()
                                                    : std::generic_category().message(errno);
}

/// A folder that was asked for must be there; without one, the game goes on and keeps nothing.
/// One that cannot be written still gives the progress in it, and the game goes on from there,
/// keeping nothing new: said at start, not only at the first win's save.
void UseDataFolder(const std::filesystem::path& chosen) {
    if (!chosen.empty()) {
        try {
            DataFolder::Make(chosen);
        } catch (const std::system_error& failure) {
            throw ArgumentError(fmt::format("{}: cannot make the data folder: {}",
                                            Escaped(chosen.string()), failure.code().message()));
        }
        DataFolder::Set(chosen);
    } else {
        try {
            DataFolder::Set(SystemFolders::UserData(Title));
        } catch (const DeviceError& failure) {
            Log::Error(fmt::format("{}. The game goes on, but keeps no progress.", failure.what()));
            DataFolder::SetMissing(failure.what());
            return;
        }
    }
    if (const std::string reason = WhyUnwritable(DataFolder::Path()); !reason.empty()) {
        Log::Error(fmt::format("{}: the data folder cannot be written: {}. The game goes on, but "
                               "keeps no new progress.",
                               Escaped(DataFolder::Path().string()), reason));
    }
}

/// Whether the process may act as the owner of any file, as root may.
bool ActsAsAnyOwner() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    if (syscall(SYS_capget, &header, rights.data()) != 0) {
        return geteuid() == 0;
    }
    return (rights[0].effective & (1U << CAP_FOWNER)) != 0;
}

/// A folder with the sticky bit, as /tmp has, lets a file there be replaced only by the owner of
/// the file or of the folder. The file's own name is replaced, so a link is not followed.
bool MayReplace(const std::filesystem::path& folder, const std::filesystem::path& file) {
    struct stat folderStatus {};
    struct stat fileStatus {};
    if (stat(folder.c_str(), &folderStatus) != 0 || lstat(file.c_str(), &fileStatus) != 0 ||
        (folderStatus.st_mode & S_ISVTX) == 0) {
        return true;
    }
    const uid_t user = geteuid();
    return fileStatus.st_uid == user || folderStatus.st_uid == user || ActsAsAnyOwner();
}

bool IsMissing(const std::error_code& failure) {
    return failure == std::errc::no_such_file_or_directory || failure == std::errc::not_a_directory;
}

/// Finds out before the run, not after it, that the picture could not be saved. It replaces the
/// file through a draft beside it, so the folder must take a new file, and the file there must be
/// one that this user may replace. A full disk is still found only then.
void CheckWritable(const std::filesystem::path& file) {
    const std::string shown = Escaped(file.string());
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code failure;
    if (!is_directory(folder, failure)) {
        throw ArgumentError(
            IsMissing(failure)
                ? fmt::format("{}: there is no folder {}", shown, Escaped(folder.string()))
                : fmt::format("{}: the folder {} cannot be reached: {}", shown,
                              Escaped(folder.string()), failure.message()));
    }
    const std::filesystem::file_status status = std::filesystem::status(file, failure);
    if (failure && !IsMissing(failure)) { // a name too long, say, or links in a loop
        throw ArgumentError(
            fmt::format("{}: the file cannot be written: {}", shown, failure.message()));
    }
    if (exists(status) && !is_regular_file(status)) { // which SaveScreenshot would refuse
        throw ArgumentError(
            fmt::format("{}: the file cannot be written, as it is not a regular file", shown));
    }
    if (const std::string reason = WhyUnwritable(folder); !reason.empty()) {
        throw ArgumentError(fmt::format("{}: the folder {} cannot be written: {}", shown,
                                        Escaped(folder.string()), reason));
    }
    if (!MayReplace(folder, file)) {
        throw ArgumentError(fmt::format(
            "{}: the file cannot be replaced, as another user owns it and its folder {} lets only "
            "a file's owner replace it",
            shown, Escaped(folder.string())));
    }
}

/// Through a draft, so that a failure, a full disk say, leaves the file as it was. Anything but a
/// regular file is refused rather than replaced.
void SaveScreenshot(const std::filesystem::path& file, std::string_view png) {
    try {
        VemorLib::DataManagement::DurableFile::Replace(file, png);
    } catch (const std::system_error& failure) {
        throw DeviceError(fmt::format("{}: cannot write the screenshot: {}", Escaped(file.string()),
                                      failure.code().message()));
    }
}

/// However long it waits. An interrupt meanwhile says that a second one ends the program unsaved.
/// One at a time, as a display may fail in another thread while the loop ends.
void MakeLastSave() {
    static std::mutex turn;
    const std::lock_guard hold(turn);
    namespace Saves = VemorLib::DataManagement::DataManager;
    if (Saves::IsSavePending()) {
        StopSignals::BeginWaitForSave();
    }
    Saves::FinishSaving();
    StopSignals::EndWaitForSave();
}

} // namespace

Program::Program(Options chosen) : options(std::move(chosen)) {
    if (!options.inputFile.empty()) {
        script = InputScript(options.inputFile);
    }
    if (!options.screenshotFile.empty()) {
        CheckWritable(options.screenshotFile);
    }
    Screen::Current().SetSize(options.size);
    if (!options.headless) {
        OpenWindow();
    } else if (!options.screenshotFile.empty()) {
        window.emplace(Window::Kind::Offscreen, options.size);
    }
    if (window) {
        renderer.emplace();
    }
    DebugDraw::Current().SetVisible(options.gizmos);
    UseDataFolder(options.dataFolder);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    App::RegisterComponentTypes(runtime.Components());
}

void Program::OpenWindow() {
    try {
        window.emplace(Window::Kind::OnScreen, options.size, Title);
    } catch (const NoDisplayError& failure) {
        throw NoDisplayError(fmt::format(
            "{}; for a picture without one, run with --headless --frames 300 --screenshot shot.png",
            failure.what()));
    }
    window->OnDisplayFailure([](std::string_view reason) {
        Log::Error(fmt::format("{}, so the game ends", reason));
        MakeLastSave();
    });
    WarnIfSmallerThanAsked();
    Haptics::Current().SetMotor(OpenSystemMotor());
}

/// The display may lack room for the size asked for, and an input file is measured in that size.
/// Without one, a smaller window is no fault.
void Program::WarnIfSmallerThanAsked() const {
    const Vec2 given = window->Size();
    const Vec2 asked = options.size;
    if (!options.inputFile.empty() && (given.x < asked.x || given.y < asked.y)) {
        Log::Warning(fmt::format("the window is only {}x{}, not the {}x{} asked for, so an --input "
                                 "file measured in {}x{} pixels points elsewhere",
                                 given.x, given.y, asked.x, asked.y, asked.x, asked.y));
    }
}

bool Program::Run() {
    if (!SceneLoader::Current().LoadNow(options.scene)) {
        return false;
    }
    StopSignals::Catch();
    // However the loop ends, short of a kill and also by a failure: the last win may be unsaved.
    try {
        RunLoop();
    } catch (...) {
        EndPlay();
        throw;
    }
    // Taken before an on-screen window goes, and written once the last save is made.
    std::string picture;
    if (!options.screenshotFile.empty()) {
        renderer->Draw(); // afresh, since presenting a picture gives it away
        picture = renderer->EncodePng();
    }
    EndPlay();
    if (!options.screenshotFile.empty()) {
        SaveScreenshot(options.screenshotFile, picture);
    }
    return true;
}

/// Closes an on-screen window at once, since the last save may wait up to a minute.
void Program::EndPlay() {
    if (!options.headless) {
        renderer.reset();
        window.reset();
    }
    MakeLastSave();
}

void Program::RunLoop() {
    if (options.headless) {
        RunHeadless();
    } else {
        RunInWindow();
    }
}

void Program::RunHeadless() {
    while (HasFramesLeft() && !StopSignals::Arrived()) {
        RunFrame(Runtime::SteadyDelta);
    }
}

void Program::RunInWindow() {
    FramePacer pacer;
    while (HasFramesLeft() && !window->IsCloseRequested() && !StopSignals::Arrived()) {
        const bool isSteady = options.frames.has_value();
        const float elapsed =
            pacer.AwaitFrame(isSteady ? Runtime::SteadyRate : window->RefreshRate());
        window->PollEvents([](const DeviceEvent& event) { Input::Current().Post(event); });
        if (window->IsMinimized()) {
            window->WaitForEvent(MinimizedNap);
            continue;
        }
        RunFrame(isSteady ? Runtime::SteadyDelta : elapsed);
        renderer->Draw();
        window->Present();
    }
}

bool Program::HasFramesLeft() const {
    return !options.frames || Time::Frame() < *options.frames;
}

void Program::RunFrame(float delta) {
    script.PostUpTo(Time::Frame() + 1);
    runtime.RunFrame(delta);
}

} // namespace App
