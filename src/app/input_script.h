#pragma once

#include "app/names.h"
#include "engine/device/device_event.h"

#include <cstdint>
#include <filesystem>
#include <map>

namespace App {

/// Pointer and key events from a file, played as if a player made them. Empty lines and those that
/// start with '#' are skipped.
class InputScript {
public:
    InputScript() = default;
    /// Reads a regular file only, since a pipe or a device may never end. Throws ArgumentError,
    /// naming the file and the line.
    explicit InputScript(const std::filesystem::path& file);

    /// Posts to Input the events of the frames up to `frame` that it has not posted yet.
    void PostUpTo(std::int64_t frame);

private:
    void AddLine(const std::string& line);

    std::multimap<std::int64_t, DeviceEvent> events; // by frame; positions from the top left
};

} // namespace App
