#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace Engine {

/// A linked pair of shaders.
class GlProgram {
public:
    /// `options` goes ahead of both sources. Throws DeviceError with the driver's complaint.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
              std::string_view options = "");
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;

    // For the program in use. A uniform that it lacks is passed over.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Color& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint name;
};

} // namespace Engine
