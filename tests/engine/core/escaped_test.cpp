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

TEST(EscapedTest, ShowsTheCharactersThatChangeHowALineReads) {
    const std::pair<std::string, std::string> cases[] = {
        // A right-to-left override, which shows "txt.exe" as "exe.txt", and the rest of its kind.
        {"\u202etxt.exe", R"(\xe2\x80\xaetxt.exe)"},
        {"\u202a \u202b \u202c \u202d", R"(\xe2\x80\xaa \xe2\x80\xab \xe2\x80\xac \xe2\x80\xad)"},
        {"\u2066 \u2067 \u2068 \u2069", R"(\xe2\x81\xa6 \xe2\x81\xa7 \xe2\x81\xa8 \xe2\x81\xa9)"},
        {"\u200e \u200f \u061c", R"(\xe2\x80\x8e \xe2\x80\x8f \xd8\x9c)"},
        {"one\u2028two\u2029three", R"(one\xe2\x80\xa8two\xe2\x80\xa9three)"},
        // Their neighbours, and right-to-left text itself, are no controls.
        {"\u2027 \u202f \u2065 \u206a \u200d \u061b", "\u2027 \u202f \u2065 \u206a \u200d \u061b"},
        {"\u05e9\u05dc\u05d5\u05dd", "\u05e9\u05dc\u05d5\u05dd"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Escaped(text), shown) << shown;
        EXPECT_EQ(ControlsEscaped(text), shown) << shown;
    }
}

TEST(EscapedTest, ALineOfTheLogKeepsItsLayoutAndWhatIsEscapedAlready) {
    EXPECT_EQ(ControlsEscaped("a\tb\nc\x1b\0d\\x07"s), "a\tb\nc\\x1b\\x00d\\x07");
    EXPECT_EQ(ControlsEscaped(Escaped("\x07")), Escaped("\x07"));
}

} // namespace
} // namespace Engine
