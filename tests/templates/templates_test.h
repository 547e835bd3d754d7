#pragma once

#include "bridge/component_types.h"
#include "game/component_types.h"
#include "support/authoring_test.h"
#include "templates/component_types.h"

namespace Testing {

/// Lets the test's scenes name the component types of the bridge, the game and the templates.
class TemplatesTest : public AuthoringTest {
protected:
    explicit TemplatesTest(Assets assets = Assets::Temporary) : AuthoringTest(assets) {
        Vemor::VemorEcsEngineIntegration::RegisterComponentTypes(runtime.Components());
        VemorGame::RegisterComponentTypes(runtime.Components());
        VemorGame::Templates::RegisterComponentTypes(runtime.Components());
    }
};

} // namespace Testing
