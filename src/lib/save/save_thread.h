#pragma once

#include "lib/save/save_job.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace VemorLib::DataManagement {

/// Makes saves on a thread of its own, one try at a time, which runs only while a save is due, so
/// that whoever asks for one never waits for the disk or for another process's lock. Only the
/// latest save asked for is kept, as it holds all that earlier ones did. One that a try did not
/// write stays pending: after a lock held elsewhere it is tried again at once, after a failure of
/// the disk in RetryDelay, and after either or a refusal at the next save asked for and at Finish.
class SaveThread {
public:
    static constexpr auto RetryDelay = std::chrono::seconds(2);

    /// Runs on the thread.
    using Try = std::function<SaveTry(SaveJob& job, const SaveTerms& terms)>;

    /// Each try waits for the lock for `patience` at the most.
    SaveThread(Try attempt, std::chrono::milliseconds patience);
    /// After the try under way; what is pending is dropped.
    ~SaveThread();
    SaveThread(const SaveThread&) = delete;
    SaveThread& operator=(const SaveThread&) = delete;

    /// Takes the place of any save still pending, and returns at once.
    void Ask(SaveJob job);

    /// Waits for the try of the save last asked for, or for the one under way; true when nothing is
    /// pending then.
    bool Await();

    /// Waits until the pending save is written, trying again for as long as another process holds
    /// the lock, until `patience` has run out; a failure of another kind is tried only once more.
    /// True when nothing is pending then. The thread ends, and a later Ask starts it again.
    bool Finish(std::chrono::milliseconds patience);

    /// Forgets the pending save, once the try under way has ended.
    void Drop();

    /// A save was asked for and is not yet written.
    bool IsPending();

    /// Held by the thread through each try, from before it waits for the lock until after the
    /// try's outcome is noted; whoever reads the file beside it takes it to see no older state of
    /// the file after a newer one.
    std::mutex& FileTurn() { return fileTurn; }

private:
    using Clock = std::chrono::steady_clock;

    /// With `mutex` held. False, as the log says, where no thread can be had: the saves are then
    /// made by Finish, on its caller's thread.
    bool Start();
    void Run();
    /// With `hold` released while the try runs.
    void TryOnce(std::unique_lock<std::mutex>& hold);
    bool IsDue() const;

    Try attempt;
    std::chrono::milliseconds patience;

    std::mutex fileTurn;
    std::mutex mutex; // guards all below
    std::condition_variable changed;
    std::optional<SaveJob> job;
    /// The job has not been tried since it was asked for.
    bool isFresh = false;
    bool isTrying = false;
    /// The number of the latest save asked for, and of the latest tried.
    int askedNumber = 0;
    int lastTried = 0;
    int drops = 0;
    /// How the latest try of the pending job went; none before its first.
    std::optional<SaveTry> lastTry;
    /// When a job that failed is tried again, unless a new one comes first.
    Clock::time_point retryAt;
    /// Once Finish has asked: when the last try must end.
    std::optional<Clock::time_point> finalDeadline;
    std::chrono::milliseconds finalPatience{};
    bool isFinalTried = false;
    bool isStopping = false;
    /// The thread goes on; it ends once nothing is due.
    bool isRunning = false;
    std::thread thread;
};

} // namespace VemorLib::DataManagement
