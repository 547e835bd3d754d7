#pragma once

#include "engine/core/errors.h"
#include "lib/names.h"

namespace VemorLib::DataManagement {

/// The store holds more than a save file may, as its load would refuse the file. The message names
/// the limit.
class SaveLimitError : public Error {
public:
    using Error::Error;
};

} // namespace VemorLib::DataManagement
