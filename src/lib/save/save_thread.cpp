#include "lib/save/save_thread.h"

#include "engine/core/escaped.h"
#include "engine/core/log.h"
#include "lib/names.h"

#include <fmt/core.h>

#include <pthread.h>

#include <csignal>

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

namespace VemorLib::DataManagement {

SaveThread::SaveThread(Try attempt, std::chrono::milliseconds patience)
    : attempt(std::move(attempt)), patience(patience) {}

SaveThread::~SaveThread() {
    {
        const std::lock_guard hold(mutex);
        isStopping = true;
        changed.notify_all();
    }
    if (thread.joinable()) {
        thread.join();
    }
}

void SaveThread::Ask(SaveJob asked) {
    const std::lock_guard hold(mutex);
    job = std::move(asked);
    askedNumber = job->number;
    isFresh = true;
    lastTry.reset();
    Start();
    changed.notify_all();
}

bool SaveThread::Start() {
    if (isRunning) {
        return true;
    }
    if (thread.joinable()) {
        thread.join(); // which has let go of the mutex for good
    }
    isStopping = false;
    try {
        thread = std::thread([this] { Run(); });
        isRunning = true;
        return true;
    } catch (const std::system_error& failure) { // as where the system runs out of threads
        Log::Error(fmt::format("The game cannot save beside its play ({}), and saves as it ends.",
                               failure.code().message()));
        return false;
    }
}

bool SaveThread::Await() {
    std::unique_lock hold(mutex);
    // A try that is held off is followed at once by the next, which need not be waited for.
    // Otherwise the thread ends once nothing is due, and is waited for: a process forked meanwhile
    // could start no thread of its own under some emulators.
    const int awaited = askedNumber;
    changed.wait(hold, [&] { return !isRunning || ((job || isTrying) && lastTried >= awaited); });
    if (!isRunning && thread.joinable()) {
        thread.join();
    }
    return !job && !isTrying;
}

bool SaveThread::Finish(std::chrono::milliseconds patienceAtTheEnd) {
    std::unique_lock hold(mutex);
    if (job || isTrying) {
        finalDeadline = Clock::now() + patienceAtTheEnd;
        finalPatience = patienceAtTheEnd;
        isFinalTried = false;
        if (Start()) { // a save that an earlier end left pending has no thread
            changed.notify_all();
            changed.wait(hold, [this] { return !isRunning || (!isTrying && !IsDue()); });
        } else {
            while (IsDue()) {
                TryOnce(hold);
            }
        }
        finalDeadline.reset();
    }
    const bool isWritten = !job;
    isStopping = true;
    changed.notify_all();
    hold.unlock();
    if (thread.joinable()) {
        thread.join();
    }
    return isWritten;
}

void SaveThread::Drop() {
    std::unique_lock hold(mutex);
    job.reset();
    lastTry.reset();
    ++drops;
    changed.notify_all(); // a thread that waits to try it again ends
    changed.wait(hold, [this] { return !isTrying; });
}

bool SaveThread::IsPending() {
    const std::lock_guard hold(mutex);
    return job || isTrying;
}

bool SaveThread::IsDue() const {
    if (!job) {
        return false;
    }
    if (isFresh) {
        return true;
    }
    if (finalDeadline) {
        return !isFinalTried || (lastTry == SaveTry::HeldOff && Clock::now() < *finalDeadline);
    }
    return lastTry == SaveTry::HeldOff || (lastTry == SaveTry::Failed && Clock::now() >= retryAt);
}

void SaveThread::Run() {
    // Signals go to the game's own thread, whose loop acts on them, and never cut a try short.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    std::unique_lock hold(mutex);
    while (!isStopping) {
        if (IsDue()) {
            TryOnce(hold);
        } else if (job && lastTry == SaveTry::Failed && !finalDeadline) {
            changed.wait_until(hold, retryAt);
        } else {
            break; // until a save is asked for, or the end
        }
    }
    isRunning = false;
    changed.notify_all();
}

void SaveThread::TryOnce(std::unique_lock<std::mutex>& hold) {
    SaveJob current = std::move(*job);
    job.reset();
    const bool isFirst = std::exchange(isFresh, false);
    const int dropsBefore = drops;
    isTrying = true;
    const bool isLast = finalDeadline.has_value();
    const auto given = isLast ? std::max(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             *finalDeadline - Clock::now()),
                                         std::chrono::milliseconds(0))
                              : patience;
    hold.unlock();
    SaveTry result = SaveTry::Failed;
    {
        const std::lock_guard turn(fileTurn);
        try {
            result = attempt(current, {.patience = given,
                                       .waitInAll = isLast ? finalPatience : given,
                                       .isFirst = isFirst,
                                       .isLast = isLast});
        } catch (const std::exception& failure) { // the thread must not end for it
            Log::Error(fmt::format("Cannot write the save file {}: {}",
                                   Escaped(current.file.string()), failure.what()));
        }
    }
    const int tried = current.number;
    if (result == SaveTry::Written) {
        current = {}; // not while the game may wait for the lock below
    }
    hold.lock();
    isTrying = false;
    lastTried = tried;
    // A save asked for meanwhile holds all of this one.
    if (result != SaveTry::Written && !job && drops == dropsBefore) {
        job = std::move(current);
        lastTry = result;
        retryAt = Clock::now() + RetryDelay;
        isFinalTried = isLast;
    }
    changed.notify_all();
}

} // namespace VemorLib::DataManagement
