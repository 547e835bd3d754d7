/*
 * Checks the save file's bytes in both directions. Encode turns a Data into a file and Decode
 * reads one back, while Wrap and Unwrap handle only the frame of header, length prefix and closing
 * byte around the text. The tests pin down the exact output, the prefix where its size changes,
 * what reading forgives, the cap on values and names, and the message for each kind of damage.
 * Malformed JSON goes through Wrap first, so that the frame is sound and Decode gets as far as the
 * text.
 */
#include "lib/save/save_format.h"

#include "lib/save/damaged_save_error.h"

#include <gmock/gmock.h>

namespace VemorLib::DataManagement::SaveFormat {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// The s suffix keeps all 22 bytes; taken as a C string, the text would end at its first byte, a
// zero.
const std::string Header = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;

// Shows what reading made of a text: what Decode ignores is missing from the JSON written again,
// and what it fills in appears there.
std::string Reread(std::string_view text) {
    return Decode(Wrap(text)).Serialize().ToJson();
}

TEST(SaveFormat, WritesTheExactBytes) {
    Data data;
    // Header's 22 bytes and the closing 0x0B make 23, the prefix takes 2, and the text with its
    // sixteen empty arrays is 273 long.
    EXPECT_EQ(Encode(data).size(), 23u + 2 + 273);

    data.intTable.GetVal("last_unlocked_level", 3);
    data.boolTable.GetVal("SoundOn", false);
    // The two entries add 36 characters to the 273. The length 309 is 2 * 128 + 53, so the prefix
    // is 0x80 + 53 = 0xB5, then 2.
    EXPECT_EQ(Encode(data),
              Header + "\xB5\x02" +
                  R"({"intValues":[3],"intKeys":["last_unlocked_level"],"boolValues":[false],)"
                  R"("boolKeys":["SoundOn"],"longValues":[],"longKeys":[],"stringValues":[],)"
                  R"("stringKeys":[],"floatValues":[],"floatKeys":[],"intListValues":[],)"
                  R"("intListKeys":[],"stringListValues":[],"stringListKeys":[],)"
                  R"("floatListValues":[],"floatListKeys":[]})" +
                  "\x0B");

    data.intListTable.GetVal("k", {1, 2});
    EXPECT_THAT(Encode(data), HasSubstr(R"("intListValues":[{"list":[1,2]}],"intListKeys":["k"])"));
}

TEST(SaveFormat, PrefixesTheLengthInGroupsOfSevenBits) {
    // The lengths sit where the prefix grows: 127 still fits in one byte, 128 needs two, and 16384
    // = 2^14 is the first to need three.
    const std::pair<std::size_t, std::string> cases[] = {
        {0, "\0"s}, {127, "\x7F"}, {128, "\x80\x01"}, {273, "\x91\x02"}, {16384, "\x80\x80\x01"}};
    for (const auto& [length, prefix] : cases) {
        const std::string text(length, 'x');
        EXPECT_EQ(Wrap(text), Header + prefix + text + "\x0B") << length;
        EXPECT_EQ(Unwrap(Wrap(text)), text) << length;
    }
}

TEST(SaveFormat, ForgivesMissingAndUnknownMembers) {
    const std::string empty = Data().Serialize().ToJson();
    EXPECT_EQ(Reread("{}"), empty);
    EXPECT_EQ(Reread(R"({"later":{"x":[1]}})"), empty);
    EXPECT_THAT(Reread(R"({"floatListValues":[{},{"list":[2]}],"floatListKeys":["a","b"]})"),
                HasSubstr(R"([{"list":[]},{"list":[2.0]}])"));
}

/// A text of one member, an unknown one, that holds `zeros` zeros: as many values and one name.
std::string ManyZeros(std::size_t zeros) {
    std::string text = R"({"later":[0)";
    for (std::size_t i = 1; i < zeros; ++i) {
        text += ",0";
    }
    return text + "]}";
}

TEST(SaveFormat, TakesAsManyValuesAndNamesAsItsMostAndNoMore) {
    constexpr std::size_t MostItems = 2'500'000;
    // The name counts as well: 2,499,999 zeros and one name reach the limit exactly, and one more
    // zero passes it. So members that are otherwise ignored count too.
    EXPECT_NO_THROW(Decode(Wrap(ManyZeros(MostItems - 1))));
    try {
        Decode(Wrap(ManyZeros(MostItems)));
        ADD_FAILURE() << "taken";
    } catch (const DamagedSaveError& damage) {
        EXPECT_STREQ(damage.what(), "the text holds more than 2500000 values and names");
    }
}

TEST(SaveFormat, RejectsDamageAndSaysWhy) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The prefix 82 80 80 80 10 stands for 2 + 16 * 2^28 = 4294967298, so a reader that kept 32
    // bits would see the 2 that fits the text. In the row after it the fifth byte still has its
    // high bit set, and that is refused although the next byte would end the prefix. Among the
    // values, 2147483648 is one above the largest 32-bit int.
    const std::pair<std::string, std::string> files[] = {
        {"just some text that is long enough to fill a header", "it is not a stream of one string"},
        {Header + "\xFF\xFF\xFF\xFF\x7F{}\x0B", "it is cut short"}, // far longer than the file
        {Header + "\x82\x80\x80\x80\x10{}\x0B", "it is cut short"}, // 2 when cut to 32 bits
        {Header + "\x82\x80\x80\x80\x80\0{}\x0B"s, "its length prefix does not end"},
        {Header + "\x02{}\x0C", "it is not a stream of one string"},
        {Wrap(""), "the text is empty"},
        {Wrap("{"), "the text is not JSON"},
        {Wrap("[]"), "the text is not an object"},
        {Wrap(R"({"a":)" + deep + R"(,"b":1,"c":2})"), "the text is nested too deeply"},
        {Wrap(R"({"intValues":1})"), "a value of intValues is not an array"},
        {Wrap(R"({"intValues":[1,2],"intKeys":["a"]})"), "it holds 1 intKeys for 2 intValues"},
        {Wrap(R"({"intKeys":["a","b","c"],"intValues":[1]})"),
         "it holds 3 intKeys for 1 intValues"},
        {Wrap(R"({"floatListValues":[{}],"floatListKeys":[]})"),
         "it holds 0 floatListKeys for 1 floatListValues"},
        {Wrap(R"({"intValues":[1,2],"intKeys":["a","a"]})"), "a key is stored twice"},
        {Wrap(R"({"intValues":[1],"intKeys":[null]})"), "a value of intKeys is not a string"},
        {Wrap(R"({"intValues":[1.5],"intKeys":["a"]})"),
         "a value of intValues is not a whole number"},
        {Wrap(R"({"intValues":[2147483648],"intKeys":["a"]})"),
         "a value of intValues is out of range"},
        {Wrap(R"({"longValues":[9223372036854775808],"longKeys":["a"]})"),
         "a value of longValues is out of range"},
        {Wrap(R"({"longValues":[99999999999999999999],"longKeys":["a"]})"),
         "a value of longValues is out of range"},
        {Wrap(R"({"boolValues":[1],"boolKeys":["a"]})"),
         "a value of boolValues is not true or false"},
        {Wrap(R"({"floatValues":[1e39],"floatKeys":["a"]})"),
         "a value of floatValues is out of range"},
        {Wrap(R"({"floatListValues":[{"list":[-1e308]}],"floatListKeys":["a"]})"),
         "a value of floatListValues is out of range"},
        {Wrap(R"({"floatValues":[1e400],"floatKeys":["a"]})"),
         "a value of floatValues is out of range"},
        {Wrap(R"({"intValues":[)" + std::string(400, '9') + R"(],"intKeys":["a"]})"),
         "a value of intValues is out of range"},
        {Wrap(R"({"intValues":[1],"intKeys":["a"],)"), "the text is not JSON"},
        {Wrap(R"({"floatValues":["1"],"floatKeys":["a"]})"),
         "a value of floatValues is not a number"},
        {Wrap("{\"stringValues\":[\"\xFF\"],\"stringKeys\":[\"a\"]}"), "the text is not JSON"},
        {Wrap(R"({"intListValues":[[1]],"intListKeys":["a"]})"),
         "a value of intListValues is not an object"},
    };
    for (const auto& [bytes, reason] : files) {
        // Cut to 100 bytes, as the deeply nested text alone is over 200,000 long.
        SCOPED_TRACE(bytes.substr(0, 100));
        try {
            Decode(bytes);
            ADD_FAILURE() << "taken";
        } catch (const DamagedSaveError& damage) {
            // `reason` is a std::string, so this compares the characters and not two pointers.
            EXPECT_EQ(damage.what(), reason);
        }
    }
}

} // namespace
} // namespace VemorLib::DataManagement::SaveFormat
