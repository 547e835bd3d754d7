#include "engine/core/log.h"

#include "engine/core/escaped.h"
#include "engine/core/shortened.h"

#include <pthread.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <new>
#include <utility>

namespace Engine::Log {
namespace {

/// Lines come from the main thread and from the save store's own; one is written at a time, and a
/// redirect begins and ends between two lines. Recursive, for a sink that logs.
std::recursive_mutex turn;
const Redirect::Sink* currentSink = nullptr;
std::atomic<int> errorCount = 0;

/// A process forked while another thread writes a line gets the lock free, as the writer is not
/// copied. Its one thread is not the one that took the lock, so it gets a new one.
[[maybe_unused]] const int forkSafe = pthread_atfork([] { turn.lock(); }, [] { turn.unlock(); },
                                                     [] { new (&turn) std::recursive_mutex; });

void Write(Level level, const char* prefix, std::string_view whole) {
    // Escaped here too, as a last guard, for what a message quotes from a library or a device.
    const std::string shortened = Shortened(ControlsEscaped(whole), MaxLineLength);
    const std::string_view line = shortened;
    const std::lock_guard hold(turn);
    if (currentSink) {
        (*currentSink)(level, line);
    } else {
        // Not fmt::print, which throws when the stream is closed or its disk is full.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }
}

} // namespace

void Info(std::string_view line) {
    Write(Level::Info, "", line);
}

void Warning(std::string_view line) {
    Write(Level::Warning, "warning: ", line);
}

void Error(std::string_view line) {
    ++errorCount;
    Write(Level::Error, "error: ", line);
}

int ErrorCount() {
    return errorCount;
}

Redirect::Redirect(Sink sink) : sink(std::move(sink)) {
    const std::lock_guard hold(turn);
    outerSink = std::exchange(currentSink, &this->sink);
}

Redirect::~Redirect() {
    const std::lock_guard hold(turn);
    currentSink = outerSink;
}

} // namespace Engine::Log
