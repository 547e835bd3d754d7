#pragma once

#include "engine/assets/material.h"
#include "engine/render/font.h"
#include "engine/render/gl/gl_cache.h"
#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/lighting.h"

namespace Engine {

/// Draws meshes and text with the shader that each needs. The order, blending and the use of the
/// depth buffer are up to the pass that calls it.
class Painter {
public:
    Painter();

    /// Frees the copies of assets that are gone, and starts the statistics afresh.
    void BeginPicture();
    GlRenderer::Statistics GetStatistics() const;

    void SetView(const Mat4& viewProjection);
    void SetLight(const Daylight& light);

    /// The mesh is kept on the graphics card.
    void Draw(const Asset<Mesh>& mesh, const Material& material, std::span<const Mat4> matrices);
    /// The mesh is sent anew, so it may change between calls.
    void Stream(const Mesh& mesh, const Material& material, const Mat4& matrix = Mat4(1.0f),
                GLenum primitive = GL_TRIANGLES);

    /// Unlit, and with the sprite's edges clamped. `sprite` may be null.
    void DrawPicture(const Mesh& mesh, const Asset<Sprite>& sprite, Color color,
                     const Mat4& matrix);
    /// Aligned in the rectangle from `min` to `max` of the matrix's xy plane.
    void DrawText(std::string_view text, const TextStyle& style, Vec2 min, Vec2 max,
                  const Mat4& matrix);

private:
    void Apply(const Material& material);
    void Use(const GlProgram& program, Color color) const;
    void Submit(const GlMesh& mesh, std::span<const Mat4> matrices,
                GLenum primitive = GL_TRIANGLES);

    GlProgram unlit;
    GlProgram unlitTextured;
    GlProgram lit;
    GlProgram litTextured;
    GlProgram water;
    GlProgram lettering;

    GlCache<Mesh, GlMesh> meshes;
    GlCache<Picture, GlTexture> textures; // by picture, which sprites of one file share
    GlMesh streamed;

    Font font;
    GlTexture atlas;
    std::size_t atlasVersion = 0;
    Mesh glyphs;

    Mat4 view{1.0f};
    GlRenderer::Statistics statistics;
};

} // namespace Engine
