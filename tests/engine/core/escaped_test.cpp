#include "engine/core/escaped.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

using namespace std::string_literals; // for the NUL inside the texts

TEST(EscapedTest, ShowsEveryControlCharacterAndKeepsTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, 1 2 3", "plain text, 1 2 3"},
        {"\x1b]0;title\x07", R"(\x1b]0;title\x07)"},
        {"cut\0short"s, R"(cut\x00short)"},
        {"\x1b[2J", R"(\x1b[2J)"},
        {"a\tb\nc\rd", R"(a\x09b\x0ac\x0dd)"},
        {"\x7f", R"(\x7f)"},
        {"\xc2\x9bK", R"(\xc2\x9bK)"},        // ESC [ in one character, then what erases the line
        {"île é \xc2\xa0", "île é \xc2\xa0"}, // a no-break space is no control
        // A lone CSI byte, which some terminals obey, and bytes that UTF-8 never forms.
        {"\x9b"
         "2J \xc3 \xe0\x80\x80 \xed\xa0\x80",
         R"(\x9b2J \xc3 \xe0\x80\x80 \xed\xa0\x80)"},
        {"\xf0\x9f\x8c\x8a", "\xf0\x9f\x8c\x8a"}, // four bytes of UTF-8: a wave
        {R"(\x1b)", R"(\\x1b)"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Escaped(text), shown) << shown;
    }
}

TEST(EscapedTest, ALineOfTheLogKeepsItsLayoutAndWhatIsEscapedAlready) {
    EXPECT_EQ(ControlsEscaped("a\tb\nc\x1b\0d\\x07"s), "a\tb\nc\\x1b\\x00d\\x07");
    EXPECT_EQ(ControlsEscaped(Escaped("\x07")), Escaped("\x07"));
}

} // namespace
} // namespace Engine
