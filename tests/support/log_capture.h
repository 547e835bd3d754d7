#pragma once

#include "engine/core/log.h"

#include <string>
#include <vector>

namespace Testing {

/// Collects the log while it lives. Errors that the test never takes fail the test at the end.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The error lines so far, which then count as expected.
    std::vector<std::string> TakeErrors();

    std::vector<std::string> infos;
    std::vector<std::string> warnings;

private:
    std::vector<std::string> errors;
    Engine::Log::Redirect redirect;
};

} // namespace Testing
