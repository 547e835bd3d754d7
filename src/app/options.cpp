/*
 * Declares the command line to the parser, which writes the values straight into an Options, and
 * checks them on the way. Bad values, whether found by the parser, by the validators or by
 * ParseSize, surface as one ParseError, which ParseOptions rethrows as an ArgumentError. Rules
 * that span several options are checked after parsing, once all values are known.
 */
#include "app/options.h"

#include "app/input_script.h"
#include "engine/core/escaped.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <sstream>

namespace App {
namespace {

constexpr int MaxSide = 8192; // pixels

Vec2 ParseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    // Reaching the end of the text rules out anything after the height: "1280x720" passes,
    // "1280x720px" does not. The stream skips blanks between the parts, so "1280 x 720" passes
    // too. A side too large for an int fails the extraction.
    const bool isWhole = stream >> width >> cross >> height && cross == 'x' && stream.eof();
    if (!isWhole || std::min(width, height) < 1 || std::max(width, height) > MaxSide) {
        // Thrown while parse() runs, so it is caught in ParseOptions along with the parser's own
        // errors.
        throw CLI::ValidationError(
            "--size", fmt::format("\"{}\" is not WxH with sides from 1 to {}", text, MaxSide));
    }
    return {width, height};
}

/// An empty value would read as an option that was not given.
const CLI::Validator NotEmpty(
    [](const std::string& text) { return text.empty() ? "the value is empty" : std::string(); }, "",
    "not empty");

/// Says whether the text is not a number at all, or a number out of range.
const CLI::Validator FrameCount(
    [](const std::string& text) {
        int count = 0;
        const char* end = text.data() + text.size();
        const auto [last, failure] = std::from_chars(text.data(), end, count);
        // "12a" stops short of the end. An empty text does not, as its start is its end, and needs
        // the second test. A number too large for an int is read to its end, and so goes on to the
        // range message below.
        if (last != end || failure == std::errc::invalid_argument) {
            return fmt::format("\"{}\" is not a whole number", text);
        }
        if (failure == std::errc::result_out_of_range || count < 1) {
            return fmt::format("{} is not from 1 to {}", text, std::numeric_limits<int>::max());
        }
        // An empty string tells the parser that the value is accepted.
        return std::string();
    },
    "", "frame count");

// The parser keeps references into `options`, and the --size callback uses it as well, so it must
// outlive the parse.
void Declare(CLI::App& parser, Options& options) {
    parser.add_option("--scene", options.scene, "Start in this scene, relative to assets/")
        ->option_text("PATH");
    parser
        .add_option(
            "--data-dir", options.dataFolder,
            "The save file's folder, made for this user alone if missing; one that cannot be "
            "written keeps no new progress")
        ->check(NotEmpty)
        ->option_text("DIR");
    // The help text is formatted here, before anything is parsed, so it shows the default size.
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); },
            fmt::format("The window's size (default {}x{}); a window is at most 90% of the "
                        "display on either side, so an --input file written for a larger one "
                        "points elsewhere",
                        options.size.x, options.size.y))
        ->option_text("WxH");
    parser
        .add_option("--seed", options.seed,
                    "Seed the random generator, which the opponent and the gates follow")
        ->check(NotEmpty)
        ->option_text("N");
    // The check sees the text before it is converted, so a bad count gets the messages of
    // FrameCount.
    parser
        .add_option("--frames", options.frames,
                    "Run N frames of 1/60 s, then exit: with 0 only if no error was logged")
        ->check(FrameCount)
        ->option_text("N");
    parser.add_flag("--headless", options.headless, "No window and no pacing; needs --frames");
    parser
        .add_option("--input", options.inputFile,
                    fmt::format("Play the events in FILE (at most {} MiB), one to a line (the "
                                "first frame is 1); it plays the run again only with the --seed "
                                "of that run:\n"
                                "  FRAME down|move|up X Y   (pixels from the top left)\n"
                                "  FRAME key-down|key-up Space|1|2|W|A|S|D",
                                InputScript::MaxFileSize >> 20))
        ->check(NotEmpty)
        ->option_text("FILE");
    parser.add_option("--screenshot", options.screenshotFile, "Save the last frame as PNG")
        ->check(NotEmpty)
        ->option_text("FILE");
    parser.add_flag("--gizmos", options.gizmos, "Draw gizmos and debug lines");
    // The two literals are joined by the compiler, so CAUSEWAY_VERSION must be a string literal.
    parser.set_version_flag("--version", "Causeway " CAUSEWAY_VERSION);
}

} // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser("Causeway: draw bridges, send your people over, take every tower.", "causeway");
    Declare(parser, options);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too, and exit() prints what was asked
        // for. Success derives from ParseError, so this handler has to come first, or --help would
        // be reported as a mistake.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& failure) {
        // Escaped whole, as the parser quotes the values given, and so do the checks above.
        throw ArgumentError(fmt::format("{} (see --help)", Escaped(failure.what())));
    }

    // Checked here and not while parsing, as the two options may come in either order.
    if (options.headless && !options.frames) {
        throw ArgumentError("--headless would run unseen for ever: add --frames N");
    }
    return options;
}

} // namespace App
