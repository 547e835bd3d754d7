/*
 * Formats each report as one info line, so a live Redirect receives it too and ErrorCount stays as
 * it was, even for a failed game.
 */
#include "engine/device/analytics.h"

#include "engine/core/log.h"

#include <fmt/core.h>

namespace Engine {

void LogAnalytics::GameStarted(std::string_view level) {
    Log::Info(fmt::format("analytics: game started, level {}", level));
}

void LogAnalytics::GameFinished(bool completed, float score, std::string_view level) {
    Log::Info(fmt::format("analytics: game finished, {}, score {}, level {}",
                          completed ? "completed" : "failed", score, level));
}

} // namespace Engine
