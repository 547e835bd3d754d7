#pragma once

#include "engine/scene/fields.h"
#include "lib/names.h"

#include <string>
#include <utility>

namespace VemorLib::Utils {

/// An authored scene file, by the path that the scene loader takes.
class SceneReference {
public:
    const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string path) { scenePath = std::move(path); }

    operator const std::string&() const { return scenePath; }

    void Describe(Fields& fields) { fields("scenePath", scenePath); }

private:
    std::string scenePath;
};

} // namespace VemorLib::Utils
