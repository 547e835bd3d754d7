/*
 * Picks a shader for each mesh, picture or text, sets its uniforms and textures, and counts what
 * is drawn. BeginPicture opens a frame, and SetView and SetLight must precede the draws that
 * depend on them. Each draw then selects a program through Use, binds any texture and ends in
 * Submit, which draws with that state. Kept meshes and pictures come from the caches, while
 * changing geometry goes through the one streamed mesh, which is refilled for each use.
 */
#include "engine/render/gl/painter.h"

#include "engine/core/frame_time.h"
#include "engine/render/embedded.h"

namespace Engine {
namespace {

using namespace Embedded;

constexpr double WaterCycle = 240.0; // seconds until the sea repeats itself

} // namespace

// The same sources are compiled several times with different defines, so a variant is chosen by
// program and not by a branch on a uniform.
Painter::Painter()
    : unlit(SurfaceVertexShader, SurfaceFragmentShader),
      unlitTextured(SurfaceVertexShader, SurfaceFragmentShader, "#define TEXTURED"),
      lit(SurfaceVertexShader, SurfaceFragmentShader, "#define LIT"),
      litTextured(SurfaceVertexShader, SurfaceFragmentShader, "#define LIT\n#define TEXTURED"),
      water(SurfaceVertexShader, WaterFragmentShader, "#define WATER"),
      lettering(SurfaceVertexShader, TextFragmentShader, "#define TEXTURED") {}

void Painter::BeginPicture() {
    meshes.DropUnused();
    textures.DropUnused();
    statistics = {};
}

GlRenderer::Statistics Painter::GetStatistics() const {
    return {statistics.drawCalls, statistics.triangles, meshes.Count() + textures.Count()};
}

void Painter::SetView(const Mat4& viewProjection) {
    // This is only stored. Use sends it with each draw, so a new view affects later draws alone.
    view = viewProjection;
}

void Painter::SetLight(const Daylight& light) {
    // Uniform values belong to a program, so both lit variants need their own copy.
    for (const GlProgram* program : {&lit, &litTextured}) {
        program->Use();
        // The direction is that of the light's travel, so it is negated to point at the sun.
        program->Set("toSun", -Normalized(light.sunDirection));
        program->Set("sunColor", light.sunColor);
        program->Set("skyColor", light.skyColor);
        program->Set("groundColor", light.groundColor);
    }
}

void Painter::Draw(const Asset<Mesh>& mesh, const Material& material,
                   std::span<const Mat4> matrices) {
    Apply(material);
    Submit(meshes.Get(mesh), matrices);
}

void Painter::Stream(const Mesh& mesh, const Material& material, const Mat4& matrix,
                     GLenum primitive) {
    Apply(material);
    streamed.Upload(mesh);
    Submit(streamed, {&matrix, 1}, primitive);
}

void Painter::DrawPicture(const Mesh& mesh, const Asset<Sprite>& sprite, Color color,
                          const Mat4& matrix) {
    glDisable(GL_CULL_FACE);
    Use(sprite ? unlitTextured : unlit, color);
    if (sprite) {
        textures.Get(sprite->picture).Bind();
    }
    streamed.Upload(mesh);
    Submit(streamed, {&matrix, 1});
}

void Painter::DrawText(std::string_view text, const TextStyle& style, Vec2 min, Vec2 max,
                       const Mat4& matrix) {
    // Typesetting comes before the version check, so that a change it makes to the atlas reaches
    // the texture before these glyphs are drawn.
    font.Typeset(text, style, min, max, glyphs);
    if (atlasVersion != font.AtlasVersion()) {
        atlasVersion = font.AtlasVersion();
        atlas.UploadField(font.Atlas(), Font::AtlasSize);
    }
    glDisable(GL_CULL_FACE);
    atlas.Bind();
    streamed.Upload(glyphs);

    // The glyphs are uploaded once and may be drawn twice: a wider outline first, then the text
    // itself over it. The edge moves outwards by `emsOutside`, and each pass counts as a draw
    // call.
    const auto ink = [&](Color color, float emsOutside) {
        Use(lettering, color);
        lettering.Set("edge", Font::FieldAt(emsOutside));
        Submit(streamed, {&matrix, 1});
    };
    if (style.outlineWidth > 0.0f) {
        ink(style.outlineColor, std::min(style.outlineWidth, TextStyle::MaxOutlineWidth));
    }
    ink(style.color, 0.0f);
}

void Painter::Apply(const Material& material) {
    SetCapability(GL_CULL_FACE, !material.doubleSided);
    if (material.shading == Shading::Water) {
        Use(water, material.color);
        water.Set("secondColor", material.secondColor);
        // The remainder is taken in double before narrowing, so a long running time does not
        // coarsen the motion. After 300 seconds, 300 / 240 = 1.25 gives 0.25.
        water.Set("cycle", static_cast<float>(std::fmod(Time::Elapsed() / WaterCycle, 1.0)));
        return;
    }

    const bool isLit = material.shading == Shading::Lit;
    const GlProgram& program =
        material.texture ? (isLit ? litTextured : unlitTextured) : (isLit ? lit : unlit);
    Use(program, material.color);
    if (isLit) {
        program.Set("gloss", material.gloss);
    }
    if (material.texture) {
        // Repeating is set at each bind because DrawPicture may have clamped the same cached
        // texture.
        textures.Get(material.texture->picture).Bind(GL_REPEAT);
    }
}

void Painter::Use(const GlProgram& program, Color color) const {
    program.Use();
    program.Set("viewProjection", view);
    program.Set("color", color);
}

void Painter::Submit(const GlMesh& mesh, std::span<const Mat4> matrices, GLenum primitive) {
    mesh.Draw(matrices, primitive);
    ++statistics.drawCalls;
    if (primitive == GL_TRIANGLES) {
        // A mesh of 12 triangles with 5 matrices adds 60 triangles but one draw call.
        statistics.triangles += mesh.TriangleCount() * static_cast<int>(matrices.size());
    }
}

} // namespace Engine
