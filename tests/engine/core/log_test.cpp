#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <algorithm>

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
    EXPECT_LE(line.size(), 500);
    EXPECT_EQ(std::ranges::count(line, '\xc3'), std::ranges::count(line, '\xa9')) << line;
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
