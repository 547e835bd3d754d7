#include "engine/runtime/asset_folder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace App {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// The section that starts with this heading, up to the next one.
std::string Section(const std::string& text, const std::string& heading) {
    const std::size_t start = text.find("\n## " + heading + "\n");
    return start == std::string::npos ? ""
                                      : text.substr(start, text.find("\n## ", start + 1) - start);
}

TEST(AuthoringGuideTest, TheWorkedExampleNamesShippedFiles) {
    const std::string example =
        Section(ReadFile(CAUSEWAY_DOCS "/authoring.md"), "A worked example");
    const std::regex assetPath(R"((scenes|templates|models|materials|sprites|animations)/[\w/.]+)");
    int pathCount = 0;
    for (std::sregex_iterator found(example.begin(), example.end(), assetPath), end; found != end;
         ++found) {
        EXPECT_TRUE(std::filesystem::exists(Engine::FindAssetFolder() / found->str()))
            << found->str();
        ++pathCount;
    }
    EXPECT_GT(pathCount, 0);
}

} // namespace
} // namespace App
