#include "app/input_script.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace App {
namespace {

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

} // namespace

InputScript::InputScript(const std::filesystem::path& file) {
    std::ifstream stream(file);
    int lineNumber = 1;
    for (std::string line; std::getline(stream, line); ++lineNumber) {
        try {
            AddLine(line);
        } catch (const ArgumentError& failure) {
            throw ArgumentError(
                fmt::format("{}:{}: {}", file.string(), lineNumber, failure.what()));
        }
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
