#include "app/input_script.h"

#include "engine/core/errors.h"
#include "engine/core/escaped.h"
#include "engine/core/open_descriptor.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace App {
namespace {

constexpr std::size_t MaxLineLength = 1000; // characters; an event takes fewer than 40
constexpr std::size_t ShortestEventLine = std::size("0 up 0 0\n") - 1; // bytes
constexpr std::size_t ChunkSize = std::size_t{64} << 10;               // bytes read at a time
constexpr std::string_view Blanks = " \t\r\v\f"; // between words, as the stream operators skip

static_assert(sizeof(InputScript::Event) <= 24);

struct VerbName {
    std::string_view name;
    InputScript::Verb verb;
};

constexpr VerbName Verbs[] = {
    {"down", InputScript::Verb::Down},    {"move", InputScript::Verb::Move},
    {"up", InputScript::Verb::Up},        {"key-down", InputScript::Verb::KeyDown},
    {"key-up", InputScript::Verb::KeyUp},
};

/// The words of a line from the first on; after the last, empty ones.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) {}

    std::string_view Next() {
        rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
        const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
        rest.remove_prefix(word.size());
        return word;
    }

private:
    std::string_view rest;
};

/// None unless all of the word is a T, which for a number must be finite.
template <class T>
std::optional<T> Parse(std::string_view word) {
    if (word.starts_with('+') && !word.substr(1).starts_with('-')) {
        word.remove_prefix(1); // as the stream operators take it
    }
    T value{};
    const char* end = word.data() + word.size();
    const auto [last, failure] = std::from_chars(word.data(), end, value);
    if (failure != std::errc() || last != end) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

[[noreturn]] void FailToFind(std::string_view expected, std::string_view word) {
    throw ArgumentError(fmt::format("expected {}, found \"{}\"", expected, Escaped(word)));
}

/// Reads the line's next word, all of which must be a T.
template <class T>
T Read(Words& line, std::string_view expected) {
    const std::string_view word = line.Next();
    const std::optional<T> value = Parse<T>(word);
    if (!value) {
        FailToFind(expected, word);
    }
    return *value;
}

std::string_view ReadWord(Words& line, std::string_view expected) {
    const std::string_view word = line.Next();
    if (word.empty()) {
        FailToFind(expected, word);
    }
    return word;
}

InputScript::Event ReadEvent(Words& line, std::int64_t frame) {
    const std::string_view verb = ReadWord(line, "an event");
    const auto* known = std::ranges::find(Verbs, verb, &VerbName::name);
    if (known == std::end(Verbs)) {
        throw ArgumentError(
            fmt::format("\"{}\" is not one of down, move, up, key-down, key-up", Escaped(verb)));
    }
    InputScript::Event event{.frame = frame, .verb = known->verb};
    if (event.verb == InputScript::Verb::KeyDown || event.verb == InputScript::Verb::KeyUp) {
        const std::string_view label = ReadWord(line, "a key");
        const std::optional<Key> key = FindKey(label);
        if (!key) {
            throw ArgumentError(
                fmt::format("the game has no key \"{}\" (see --help)", Escaped(label)));
        }
        event.key = *key;
    } else {
        event.position = {Read<float>(line, "the number X"), Read<float>(line, "the number Y")};
    }
    return event;
}

std::string TooLarge() {
    return fmt::format("it is larger than {} MiB", InputScript::MaxFileSize >> 20);
}

[[noreturn]] void FailToRead(const std::filesystem::path& file, std::string_view reason) {
    throw ArgumentError(
        fmt::format("{}: cannot read the input file: {}", Escaped(file.string()), reason));
}

/// Closes the file on every way out. After reading, a failure to close loses nothing.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0) {
            close(number);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return number; }

private:
    int number;
};

/// The lines of a file, one at a time, with no more of the file held than a chunk and a line.
/// A pipe or a device may never end, or never start, so only a regular file is read. It is checked
/// once open, so that nothing else can take its name in between.
class LineReader {
public:
    explicit LineReader(const std::filesystem::path& file)
        : file(file), descriptor(OpenDescriptor(file, O_RDONLY)) {
        struct stat status {};
        if (descriptor.Number() < 0 || fstat(descriptor.Number(), &status) != 0) {
            FailToRead(file, std::generic_category().message(errno));
        }
        if (!S_ISREG(status.st_mode)) {
            FailToRead(file, "it is not a regular file");
        }
        size = static_cast<std::uintmax_t>(status.st_size);
        if (size > InputScript::MaxFileSize) {
            FailToRead(file, TooLarge());
        }
    }
    /// Bytes, as the file was opened.
    std::uintmax_t Size() const { return size; }

    /// False at the end of the file. A line longer than MaxLineLength is cut one character after.
    bool Next(std::string_view& line) {
        held.clear();
        for (;;) {
            if (unread.empty() && !Fill()) {
                line = held;
                return !held.empty();
            }
            const std::size_t end = unread.find('\n');
            const std::string_view piece = unread.substr(0, end);
            held.append(piece.substr(0, MaxLineLength + 1 - held.size()));
            unread.remove_prefix(std::min(piece.size() + 1, unread.size()));
            if (end != std::string_view::npos || held.size() > MaxLineLength) {
                line = held;
                return true;
            }
        }
    }

private:
    /// False at the end, which a file that grows meanwhile may put off, but not past the bound.
    bool Fill() {
        const ssize_t count = read(descriptor.Number(), chunk.data(), chunk.size());
        if (count < 0) {
            FailToRead(file, std::generic_category().message(errno));
        }
        bytesRead += static_cast<std::size_t>(count);
        if (bytesRead > InputScript::MaxFileSize) {
            FailToRead(file, TooLarge());
        }
        unread = {chunk.data(), static_cast<std::size_t>(count)};
        return count > 0;
    }

    const std::filesystem::path& file;
    Descriptor descriptor;
    std::uintmax_t size = 0;
    std::size_t bytesRead = 0;
    std::array<char, ChunkSize> chunk{};
    std::string_view unread; // of the chunk
    std::string held;        // of the line
};

DeviceEvent ToDeviceEvent(const InputScript::Event& event) {
    using enum InputScript::Verb;
    const Vec2 position{event.position.x, Screen::Current().Size().y - event.position.y};
    switch (event.verb) {
    case Down:
        return PointerEvent{PointerEvent::Action::Down, position};
    case Move:
        return PointerEvent{PointerEvent::Action::Move, position};
    case Up:
        return PointerEvent{PointerEvent::Action::Up, position};
    case KeyDown:
        return KeyEvent{event.key, true};
    case KeyUp:
        return KeyEvent{event.key, false};
    }
    throw InvalidOperationError("an event of no known kind"); // never, as every verb is listed
}

} // namespace

InputScript::InputScript(const std::filesystem::path& file) {
    LineReader reader(file);
    // Room for as many events as the file can hold, so that the list never moves as it grows. What
    // is not used is never touched, and so takes no memory.
    events.reserve(static_cast<std::size_t>(reader.Size() + 1) / ShortestEventLine);
    std::string_view line;
    for (int lineNumber = 1; reader.Next(line); ++lineNumber) {
        try {
            if (line.size() > MaxLineLength) {
                throw ArgumentError(
                    fmt::format("the line is longer than {} characters", MaxLineLength));
            }
            AddLine(line);
        } catch (const ArgumentError& failure) {
            throw ArgumentError(
                fmt::format("{}:{}: {}", Escaped(file.string()), lineNumber, failure.what()));
        }
    }
    if (!std::ranges::is_sorted(events, {}, &Event::frame)) {
        std::ranges::stable_sort(events, {}, &Event::frame);
    }
}

void InputScript::AddLine(std::string_view text) {
    const std::size_t start = text.find_first_not_of(Blanks);
    if (start == text.npos || text[start] == '#') {
        return;
    }
    Words line(text);
    const auto frame = Read<std::int64_t>(line, "a frame number");
    if (frame < 0) {
        throw ArgumentError("the frame number is negative");
    }
    events.push_back(ReadEvent(line, frame));
    if (const std::string_view extra = line.Next(); !extra.empty()) {
        throw ArgumentError(
            fmt::format("expected the end of the line, found \"{}\"", Escaped(extra)));
    }
}

void InputScript::PostUpTo(std::int64_t frame) {
    for (; nextEvent < events.size() && events[nextEvent].frame <= frame; ++nextEvent) {
        Input::Current().Post(ToDeviceEvent(events[nextEvent]));
    }
}

} // namespace App
