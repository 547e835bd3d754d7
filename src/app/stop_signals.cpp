#include "app/stop_signals.h"

#include <csignal>

namespace App::StopSignals {
namespace {

constexpr int Caught[] = {SIGHUP, SIGINT, SIGTERM};

volatile std::sig_atomic_t arrived = 0;

void SetAction(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART; // the calls that a signal interrupts go on
    sigemptyset(&action.sa_mask);
    for (const int signal : Caught) {
        sigaction(signal, &action, nullptr);
    }
}

/// Only what a signal handler may do: sigaction(2) is safe there.
void Note(int signal) {
    if (arrived == 0) {
        arrived = signal;
    }
    SetAction(SIG_DFL);
}

} // namespace

void Catch() {
    SetAction(Note);
}

int Arrived() {
    return arrived;
}

void EndAsSignalled() {
    if (const int signal = arrived; signal != 0) {
        SetAction(SIG_DFL);
        std::raise(signal);
    }
}

} // namespace App::StopSignals
