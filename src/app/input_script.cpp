#include "app/input_script.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace App {
namespace {

constexpr std::size_t MaxLineLength = 1000; // characters; an event takes fewer than 40

/// Reads the line's next word, all of which must be a T.
template <class T>
T Read(std::istream& line, std::string_view expected) {
    std::string word;
    line >> word;
    std::istringstream stream(word);
    T value{};
    if (!(stream >> value) || !stream.eof()) {
        throw ArgumentError(fmt::format("expected {}, found \"{}\"", expected, word));
    }
    return value;
}

PointerEvent ReadPointer(std::istream& line, PointerEvent::Action action) {
    return {action, {Read<float>(line, "the number X"), Read<float>(line, "the number Y")}};
}

KeyEvent ReadKey(std::istream& line, bool isDown) {
    const auto label = Read<std::string>(line, "a key");
    const std::optional<Key> key = FindKey(label);
    if (!key) {
        throw ArgumentError(fmt::format("the game has no key \"{}\" (see --help)", label));
    }
    return {*key, isDown};
}

DeviceEvent ReadEvent(std::istream& line) {
    const auto verb = Read<std::string>(line, "an event");
    if (verb == "down") {
        return ReadPointer(line, PointerEvent::Action::Down);
    }
    if (verb == "move") {
        return ReadPointer(line, PointerEvent::Action::Move);
    }
    if (verb == "up") {
        return ReadPointer(line, PointerEvent::Action::Up);
    }
    if (verb == "key-down" || verb == "key-up") {
        return ReadKey(line, verb == "key-down");
    }
    throw ArgumentError(fmt::format("\"{}\" is not one of down, move, up, key-down, key-up", verb));
}

/// A pipe or a device may never end, or never start, so only a regular file is read.
std::ifstream OpenRegular(const std::filesystem::path& file) {
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::status(file, failure);
    if (failure) {
        throw ArgumentError(
            fmt::format("{}: cannot read the input file: {}", file.string(), failure.message()));
    }
    if (!is_regular_file(status)) {
        throw ArgumentError(
            fmt::format("{}: cannot read the input file: it is not a regular file", file.string()));
    }
    return std::ifstream(file);
}

/// As std::getline, but gives up on a line longer than MaxLineLength rather than hold all of it.
bool ReadLine(std::istream& stream, std::string& line) {
    line.clear();
    for (char next = 0; stream.get(next) && next != '\n';) {
        if (line.size() == MaxLineLength) {
            throw ArgumentError(
                fmt::format("the line is longer than {} characters", MaxLineLength));
        }
        line += next;
    }
    return stream || !line.empty();
}

} // namespace

InputScript::InputScript(const std::filesystem::path& file) {
    std::ifstream stream = OpenRegular(file);
    int lineNumber = 1;
    try {
        for (std::string line; ReadLine(stream, line); ++lineNumber) {
            AddLine(line);
        }
    } catch (const ArgumentError& failure) {
        throw ArgumentError(fmt::format("{}:{}: {}", file.string(), lineNumber, failure.what()));
    }
    if (!stream.eof()) {
        throw ArgumentError(fmt::format("{}: cannot read the input file", file.string()));
    }
}

void InputScript::AddLine(const std::string& text) {
    std::istringstream line(text);
    if ((line >> std::ws).eof() || line.peek() == '#') {
        return;
    }
    const auto frame = Read<std::int64_t>(line, "a frame number");
    if (frame < 0) {
        throw ArgumentError("the frame number is negative");
    }
    events.emplace(frame, ReadEvent(line));
    if (std::string extra; line >> extra) {
        throw ArgumentError(fmt::format("expected the end of the line, found \"{}\"", extra));
    }
}

void InputScript::PostUpTo(std::int64_t frame) {
    while (!events.empty() && events.begin()->first <= frame) {
        DeviceEvent event = events.extract(events.begin()).mapped();
        if (auto* pointer = std::get_if<PointerEvent>(&event)) {
            pointer->position.y = Screen::Current().Size().y - pointer->position.y;
        }
        Input::Current().Post(event);
    }
}

} // namespace App
