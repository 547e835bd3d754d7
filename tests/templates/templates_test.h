#pragma once

#include "bridge/component_types.h"
#include "support/authoring_test.h"
#include "templates/component_types.h"

namespace Testing {

/// Lets the test's scenes name the bridge's and the templates' component types.
class TemplatesTest : public AuthoringTest {
protected:
    TemplatesTest() {
        Vemor::VemorEcsEngineIntegration::RegisterComponentTypes(runtime.Components());
        VemorGame::Templates::RegisterComponentTypes(runtime.Components());
    }
};

} // namespace Testing
