#pragma once

#include "bridge/level/easy_level_controller.h"
#include "templates/names.h"

namespace VemorGame::Templates::PeriodicMovement {

/// Runs a scene of periodically moving objects.
class PeriodicMovementTestController final : public EasyLevelController {
public:
    void OnStart() override {} // none of its systems has a start pass

private:
    void OnInject() override {}
    void AddSystems() override;
};

} // namespace VemorGame::Templates::PeriodicMovement
