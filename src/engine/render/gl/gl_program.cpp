/*
 * Compiles a vertex and a fragment source into one linked program and writes values to its
 * uniforms. Both stages get the same preamble and options, and their compile logs are kept until
 * the link result is known. Linking is the one check for failure: a stage that did not compile
 * cannot link, so its log reaches the exception from there. The setters write to whichever program
 * is current, so Use must come before them.
 */
#include "engine/render/gl/gl_program.h"

#include "engine/device/device_error.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\n";
constexpr GLsizei MaxComplaintLength = 1024;

/// Returns the compiler's complaints.
std::string AttachShader(GLuint program, GLenum stage, std::string_view options,
                         std::string_view source) {
    // The version directive has to come first, so the options follow the preamble. The line break
    // after them ends a trailing #define, and #line restarts the count so that complaints give
    // line numbers within `source`.
    const std::string text = fmt::format("{}{}\n#line 1\n{}", Preamble, options, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    // The null lengths tell GL to read up to the terminating zero, which c_str supplies.
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    char complaint[MaxComplaintLength]{};
    glGetShaderInfoLog(shader, MaxComplaintLength, nullptr, complaint);
    glDeleteShader(shader); // it goes when the program does
    return complaint;
}

} // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
                     std::string_view options)
    : name(glCreateProgram()) {
    const std::string complaints = AttachShader(name, GL_VERTEX_SHADER, options, vertexSource) +
                                   AttachShader(name, GL_FRAGMENT_SHADER, options, fragmentSource);
    glLinkProgram(name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char complaint[MaxComplaintLength]{};
        glGetProgramInfoLog(name, MaxComplaintLength, nullptr, complaint);
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted here.
        glDeleteProgram(name);
        throw DeviceError(fmt::format("cannot build a shader: {}{}", complaints, complaint));
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(name);
}

void GlProgram::Use() const {
    glUseProgram(name);
}

void GlProgram::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void GlProgram::Set(const char* uniform, const Vec3& value) const {
    glUniform3f(glGetUniformLocation(name, uniform), value.x, value.y, value.z);
}

void GlProgram::Set(const char* uniform, const Color& value) const {
    glUniform4f(glGetUniformLocation(name, uniform), value.r, value.g, value.b, value.a);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    // GL_FALSE means no transposing: the matrix is already stored column by column, as GL expects.
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0][0]);
}

} // namespace Engine
