#include "lib/save/save_format.h"

#include "lib/save/damaged_save_error.h"

#include <gmock/gmock.h>

namespace VemorLib::DataManagement::SaveFormat {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

const std::string Header = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;

std::string Reread(std::string_view text) {
    return Decode(Wrap(text)).Serialize().ToJson();
}

TEST(SaveFormat, WritesTheExactBytes) {
    Data data;
    EXPECT_EQ(Encode(data).size(), 23u + 2 + 273);

    data.intTable.GetVal("last_unlocked_level", 3);
    data.boolTable.GetVal("SoundOn", false);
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
    const std::pair<std::size_t, std::string> cases[] = {
        {0, "\0"s}, {127, "\x7F"}, {128, "\x80\x01"}, {273, "\x91\x02"}, {16384, "\x80\x80\x01"}};
    for (const auto& [length, prefix] : cases) {
        const std::string text(length, 'x');
        EXPECT_EQ(Wrap(text), Header + prefix + text + "\x0B") << length;
        EXPECT_EQ(Unwrap(Wrap(text)), text) << length;
    }
}

TEST(SaveFormat, ForgivesMissingAndUnknownMembersAndSurplusKeys) {
    const std::string empty = Data().Serialize().ToJson();
    EXPECT_EQ(Reread(""), empty);
    EXPECT_EQ(Reread(R"({"later":{"x":[1]}})"), empty);
    EXPECT_THAT(Reread(R"({"intKeys":["a","b"],"intValues":[1]})"),
                HasSubstr(R"("intValues":[1],"intKeys":["a"],)"));
    EXPECT_THAT(Reread(R"({"floatListValues":[{},{"list":[2]}],"floatListKeys":["a","b"]})"),
                HasSubstr(R"([{"list":[]},{"list":[2.0]}])"));
}

TEST(SaveFormat, RejectsDamage) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string files[] = {
        "just some text that is long enough to fill a header",
        Header + "\xFF\xFF\xFF\xFF\x7F{}\x0B",    // far longer than the file
        Header + "\x82\x80\x80\x80\x10{}\x0B",    // 2 when cut to 32 bits
        Header + "\x82\x80\x80\x80\x80\0{}\x0B"s, // six groups
        Header + "\x02{}\x0C",
        Wrap("{"),
        Wrap("[]"),
        Wrap(R"({"a":)" + deep + R"(,"b":1,"c":2})"),
        Wrap(R"({"intValues":1})"),
        Wrap(R"({"intValues":[1,2],"intKeys":["a"]})"),
        Wrap(R"({"intValues":[1,2],"intKeys":["a","a"]})"),
        Wrap(R"({"intValues":[1],"intKeys":[null]})"),
        Wrap(R"({"intValues":[1.5],"intKeys":["a"]})"),
        Wrap(R"({"intValues":[2147483648],"intKeys":["a"]})"),
        Wrap(R"({"longValues":[9223372036854775808],"longKeys":["a"]})"),
        Wrap(R"({"boolValues":[1],"boolKeys":["a"]})"),
        Wrap(R"({"floatValues":[1e39],"floatKeys":["a"]})"),
        Wrap(R"({"floatValues":["1"],"floatKeys":["a"]})"),
        Wrap("{\"stringValues\":[\"\xFF\"],\"stringKeys\":[\"a\"]}"),
        Wrap(R"({"intListValues":[[1]],"intListKeys":["a"]})"),
    };
    for (const std::string& bytes : files) {
        EXPECT_THROW(Decode(bytes), DamagedSaveError) << bytes.substr(0, 100);
    }
}

} // namespace
} // namespace VemorLib::DataManagement::SaveFormat
