/*
 * Redirects the log into one list per level and reports each error still listed at destruction as
 * a test failure.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <utility>

namespace Testing {

using Engine::Log::Level;

LogCapture::LogCapture()
    : redirect([this](Level level, std::string_view line) {
          auto& lines = level == Level::Info ? infos : level == Level::Warning ? warnings : errors;
          lines.emplace_back(line);
      }) {}

LogCapture::~LogCapture() {
    for (const std::string& error : errors) {
        ADD_FAILURE() << "unexpected error in the log: " << error;
    }
}

std::vector<std::string> LogCapture::TakeErrors() {
    // Leaves the list empty, so an error logged later still fails the test.
    return std::exchange(errors, {});
}

} // namespace Testing
