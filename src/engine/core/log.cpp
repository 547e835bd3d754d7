#include "engine/core/log.h"

#include "engine/core/escaped.h"
#include "engine/core/shortened.h"

#include <cstdio>
#include <utility>

namespace Engine::Log {
namespace {

const Redirect::Sink* currentSink = nullptr;
int errorCount = 0;

void Write(Level level, const char* prefix, std::string_view whole) {
    // Escaped here too, as a last guard, for what a message quotes from a library or a device.
    const std::string shortened = Shortened(ControlsEscaped(whole), MaxLineLength);
    const std::string_view line = shortened;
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

Redirect::Redirect(Sink sink)
    : sink(std::move(sink)), outerSink(std::exchange(currentSink, &this->sink)) {}

Redirect::~Redirect() {
    currentSink = outerSink;
}

} // namespace Engine::Log
