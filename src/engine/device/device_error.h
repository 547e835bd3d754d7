#pragma once

#include "engine/core/errors.h"

namespace Engine {

/// The machine cannot give what was asked of it.
class DeviceError : public Error {
public:
    using Error::Error;
};

/// There is no screen to show a window on.
class NoDisplayError : public DeviceError {
public:
    using DeviceError::DeviceError;
};

} // namespace Engine
