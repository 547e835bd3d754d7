/*
 * Reads one section of the authoring guide and checks that the asset paths in it exist in the
 * asset folder. The text is narrowed in steps, from the file to the section to its paths, each
 * helper taking what the one before returned. A file that cannot be read or a heading that is not
 * found gives an empty string, which the last check then reports as no paths.
 */
#include "engine/runtime/asset_folder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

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
    // After the last section the second find gives npos, and a count that large makes substr run
    // to the end.
    return start == std::string::npos ? ""
                                      : text.substr(start, text.find("\n## ", start + 1) - start);
}

/// Every path in the text that starts with one of the folders under assets/.
std::vector<std::string> AssetPaths(const std::string& text) {
    constexpr std::string_view Folders[] = {"scenes/",    "templates/", "models/",
                                            "materials/", "sprites/",   "animations/"};
    const auto isPathCharacter = [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '/' || c == '.';
    };
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In "my_scenes/a.json" the "s" follows an underscore, so no path starts there.
        const bool startsWord = i == 0 || !isPathCharacter(text[i - 1]);
        const std::string_view rest = std::string_view(text).substr(i);
        if (startsWord && std::ranges::any_of(Folders, [&](std::string_view folder) {
                return rest.starts_with(folder);
            })) {
            const std::size_t end =
                std::find_if_not(text.begin() + static_cast<long>(i), text.end(), isPathCharacter) -
                text.begin();
            paths.push_back(text.substr(i, end - i));
            i = end;
        }
    }
    return paths;
}

TEST(AuthoringGuideTest, TheWorkedExampleNamesShippedFiles) {
    const std::vector<std::string> paths =
        AssetPaths(Section(ReadFile(CAUSEWAY_DOCS "/authoring.md"), "A worked example"));
    for (const std::string& path : paths) {
        EXPECT_TRUE(std::filesystem::exists(Engine::FindAssetFolder() / path)) << path;
    }
    EXPECT_GT(paths.size(), 0U);
}

} // namespace
} // namespace App
