#pragma once

#include "lib/save/data.h"

#include <string>
#include <string_view>

/// The bytes of the save file: an MS-NRBF stream whose only object is a string, the store's JSON.
namespace VemorLib::DataManagement::SaveFormat {

/// Throws SaveLimitError where Decode would refuse the bytes.
std::string Encode(const Data& data);

/// Safe for any bytes at all: gives a store or throws DamagedSaveError.
Data Decode(std::string_view bytes);

/// The stream around `text`.
std::string Wrap(std::string_view text);

/// The text inside a stream, as a view into `bytes`. Throws DamagedSaveError.
std::string_view Unwrap(std::string_view bytes);

} // namespace VemorLib::DataManagement::SaveFormat
