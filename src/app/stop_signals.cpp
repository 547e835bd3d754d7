#include "app/stop_signals.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iterator>
#include <string_view>

namespace App::StopSignals {
namespace {

/// Every signal that ends a program unless caught and that says nothing of the program's own
/// state. The faults (a bad address, an abort) are left alone: after one, nothing may go on.
constexpr int Stopping[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,
                            SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ, SIGPROF, SIGVTALRM};

constexpr std::string_view SavingNotice = "The game is saving its progress before it ends. Press "
                                          "Ctrl-C again to end it at once, unsaved.\n";

// Shared with the handler, which may run in any thread.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
std::atomic<int> arrived = 0;
std::atomic<int> interrupts = 0;
std::atomic<bool> isWaitingForSave = false;
std::atomic<bool> isNoticeGiven = false;

void SetAction(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART; // the calls that a signal interrupts go on
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

/// Straight to the file, which a handler may do, as a line of the log.
void GiveNoticeOnce() {
    if (!isNoticeGiven.exchange(true)) {
        [[maybe_unused]] const ssize_t written =
            write(STDERR_FILENO, SavingNotice.data(), SavingNotice.size());
    }
}

/// Only what a signal handler may do. The handler stays, so that a later signal is noted too.
void Note(int signal) {
    int none = 0;
    arrived.compare_exchange_strong(none, signal);
    if (signal != SIGINT) {
        return;
    }
    if (interrupts.fetch_add(1) > 0) {
        // Delivered as this handler returns, since a signal waits while its own handler runs.
        SetAction(SIGINT, SIG_DFL);
        std::raise(SIGINT);
    } else if (isWaitingForSave) {
        GiveNoticeOnce();
    }
}

} // namespace

void Catch() {
    for (const int signal : Stopping) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler != SIG_IGN) {
            SetAction(signal, Note);
        }
    }
}

int Arrived() {
    return arrived;
}

void BeginWaitForSave() {
    isWaitingForSave = true;
    if (interrupts > 0) {
        GiveNoticeOnce();
    }
}

void EndWaitForSave() {
    isWaitingForSave = false;
}

void EndAsSignalled() {
    if (const int signal = arrived; signal != 0) {
        // The program ended as it should, so a signal whose own end dumps the memory dumps none.
        const rlimit noDump{};
        setrlimit(RLIMIT_CORE, &noDump);
        SetAction(signal, SIG_DFL);
        std::raise(signal);
    }
}

} // namespace App::StopSignals
