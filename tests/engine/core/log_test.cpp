/*
 * Sends overlong and unprintable lines through the log and examines what LogCapture received. A
 * line over the limit keeps its beginning and end around " ... ", and neither cut may split a
 * UTF-8 character or an escape.
 */
#include "engine/core/escaped.h"
#include "engine/core/log.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <ranges>

namespace Engine {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;
using namespace std::string_literals; // for the NUL inside a line

TEST(LogTest, ALongLineKeepsItsEndsAndWholeCharacters) {
    Testing::LogCapture log;
    std::string quoted;
    for (int i = 0; i < 50'000; ++i) {
        quoted += "é"; // two bytes, so that a cut may fall inside one
    }
    Log::Warning("models/big.gltf: " + quoted + " in Buffer");

    ASSERT_THAT(log.warnings, SizeIs(1));
    const std::string& line = log.warnings[0];
    EXPECT_THAT(line, AllOf(StartsWith("models/big.gltf: éé"), HasSubstr("éé ... éé"),
                            EndsWith("éé in Buffer")));
    EXPECT_LE(line.size(), Log::MaxLineLength);
    // An é is the bytes c3 a9, so unequal counts would mean that a cut left half of one.
    EXPECT_EQ(std::ranges::count(line, '\xc3'), std::ranges::count(line, '\xa9')) << line;
}

TEST(LogTest, ALongLineIsNeverCutInsideAnEscapeAndAnEscapedNameFitsWhole) {
    Testing::LogCapture log;
    // The longest file name, at its worst: every byte grows to four characters as \x01, and the
    // line must still fit uncut.
    const std::string name(NAME_MAX, '\x01');
    Log::Warning("cannot read " + name);
    // Each filler shifts the escapes by one character. As an escape is four long, eight shifts
    // bring the cut to every position within it, twice.
    for (std::size_t filler = 0; filler < 8; ++filler) {
        Log::Warning(std::string(filler, '-') + std::string(Log::MaxLineLength, '\x02'));
    }

    ASSERT_THAT(log.warnings, SizeIs(9));
    EXPECT_EQ(log.warnings[0], "cannot read " + Escaped(name));
    for (const std::string& line : log.warnings | std::views::drop(1)) {
        const std::size_t gap = line.find(" ... ");
        ASSERT_NE(gap, std::string::npos);
        // Whole escapes must stand on both sides of the gap, which is five characters wide.
        EXPECT_TRUE(line.substr(0, gap).ends_with("\\x02")) << line.substr(gap - 8, 20);
        EXPECT_TRUE(line.substr(gap + 5).starts_with("\\x02")) << line.substr(gap, 20);
    }
}

TEST(LogTest, NoControlCharacterOfALineReachesTheTerminalRaw) {
    Testing::LogCapture log;
    Log::Warning(
        "a quote that clears the screen: \x1b[2J, rings: \x07, and goes on\0\n\tlike this"s);

    ASSERT_THAT(log.warnings, SizeIs(1));
    EXPECT_EQ(log.warnings[0], "a quote that clears the screen: \\x1b[2J, rings: \\x07, and goes "
                               "on\\x00\n\tlike this");
}

} // namespace
} // namespace Engine
