#pragma once

#include <string_view>

/// Files that the build compiles into the program; see causeway_embed.
namespace Engine::Embedded {

extern const std::string_view FontFile;

extern const std::string_view SurfaceVertexShader;
extern const std::string_view SurfaceFragmentShader;
extern const std::string_view WaterFragmentShader;
extern const std::string_view TextFragmentShader;
extern const std::string_view ScreenVertexShader;
extern const std::string_view SmoothingFragmentShader;

} // namespace Engine::Embedded
