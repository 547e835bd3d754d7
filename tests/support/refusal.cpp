#include "support/refusal.h"

#include "engine/assets/scene_loader.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Testing {

void ExpectRefused(const Refusal& refusal, const TempFolder& assets, LogCapture& log) {
    SCOPED_TRACE(fmt::format("{}.{}: {}", refusal.component, refusal.field, refusal.value));
    const std::string component = fmt::format(R"({{"type": "{}", "{}": {}}})", refusal.component,
                                              refusal.field, refusal.value);
    // An object before the wrong one shows that the place is that of the wrong one.
    constexpr std::string_view Right = R"({"name": "Right"})";
    std::string place;
    if (refusal.file == Refusal::File::Scene) {
        assets.Write(
            "scenes/wrong.json",
            fmt::format(R"({{"objects": [{}, {{"components": [{}]}}]}})", Right, component));
        place = "scenes/wrong.json: objects[1].components[0]: ";
    } else {
        // Each has a name of its own, since the content of a template file is remembered.
        static int templates = 0;
        const std::string templateFile = fmt::format("templates/wrong{}.json", ++templates);
        assets.Write(templateFile, fmt::format(R"({{"components": [{}]}})", component));
        assets.Write(
            "scenes/wrong.json",
            fmt::format(R"({{"objects": [{}, {{"template": "{}"}}]}})", Right, templateFile));
        place = templateFile + ": components[0]: ";
    }

    EXPECT_FALSE(Engine::SceneLoader::Current().LoadNow("scenes/wrong.json"));
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::AllOf(
                    testing::StartsWith(place), testing::HasSubstr(std::string(refusal.reason)))));
}

} // namespace Testing
