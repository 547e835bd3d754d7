#pragma once

#include "app/names.h"
#include "engine/device/device_event.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace App {

/// Pointer and key events from a file, played as if a player made them. Empty lines and those that
/// start with '#' are skipped.
class InputScript {
public:
    /// Bytes. An hour's replay with a move in every frame takes about 5 MiB.
    static constexpr std::size_t MaxFileSize = std::size_t{16} << 20;

    InputScript() = default;
    /// Reads a regular file of at most MaxFileSize bytes only, since a pipe or a device may never
    /// end. Throws ArgumentError, naming the file and the line.
    explicit InputScript(const std::filesystem::path& file);

    /// Posts to Input the events of the frames up to `frame` that it has not posted yet.
    void PostUpTo(std::int64_t frame);

    enum class Verb : std::uint8_t { Down, Move, Up, KeyDown, KeyUp };

    /// One line's event, in 24 bytes, as a file of the largest size may hold two million of them.
    struct Event {
        std::int64_t frame = 0;
        Vec2 position{}; // of the pointer, in pixels from the top left
        Key key = Key::Space;
        Verb verb = Verb::Move;
    };

private:
    void AddLine(std::string_view line);

    std::vector<Event> events; // by frame, and in the file's order within one
    std::size_t nextEvent = 0;
};

} // namespace App
