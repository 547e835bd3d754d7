#include "app/stop_signals.h"

#include <csignal>
#include <iterator>

namespace App::StopSignals {
namespace {

/// Every signal that ends a program unless caught and that says nothing of the program's own
/// state. The faults (a bad address, an abort) are left alone: after one, nothing may go on.
constexpr int Stopping[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,
                            SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ, SIGPROF, SIGVTALRM};

/// Which of them this program took. One that the program was started ignoring, as under nohup,
/// stays ignored.
volatile std::sig_atomic_t taken[std::size(Stopping)] = {};

volatile std::sig_atomic_t arrived = 0;

void SetAction(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART; // the calls that a signal interrupts go on
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

/// Gives back what the signals did before, but for a broken pipe, which the log may meet again on
/// the way out and which should not cut that short.
void Release() {
    for (std::size_t i = 0; i < std::size(Stopping); ++i) {
        if (taken[i] != 0) {
            SetAction(Stopping[i], Stopping[i] == SIGPIPE ? SIG_IGN : SIG_DFL);
        }
    }
}

/// Only what a signal handler may do: sigaction(2) is safe there.
void Note(int signal) {
    if (arrived == 0) {
        arrived = signal;
    }
    Release();
}

} // namespace

void Catch() {
    for (std::size_t i = 0; i < std::size(Stopping); ++i) {
        struct sigaction before {};
        sigaction(Stopping[i], nullptr, &before);
        if (before.sa_handler != SIG_IGN) {
            taken[i] = 1;
            SetAction(Stopping[i], Note);
        }
    }
}

int Arrived() {
    return arrived;
}

void EndAsSignalled() {
    if (const int signal = arrived; signal != 0) {
        SetAction(signal, SIG_DFL);
        std::raise(signal);
    }
}

} // namespace App::StopSignals
