#pragma once

#include "engine/core/service.h"

#include <string_view>

namespace Engine {

/// Where the game reports how it is played.
class Analytics : public Service<Analytics> {
public:
    virtual ~Analytics() = default;

    virtual void GameStarted(std::string_view level) = 0;
    virtual void GameFinished(bool completed, float score, std::string_view level) = 0;
};

/// Writes each report to the log, so nothing leaves the machine.
class LogAnalytics final : public Analytics {
public:
    void GameStarted(std::string_view level) override;
    void GameFinished(bool completed, float score, std::string_view level) override;
};

} // namespace Engine
