#pragma once

#include "engine/core/errors.h"
#include "lib/names.h"

namespace VemorLib::DataManagement {

/// The bytes of a save file do not make a store. The message says why.
class DamagedSaveError : public Error {
public:
    using Error::Error;
};

} // namespace VemorLib::DataManagement
