#pragma once

#include "engine/assets/picture.h"

#include <memory>
#include <string>

namespace Engine {

/// Draws frames with OpenGL ES 3.0. A Window must be open for as long as it lives.
class GlRenderer {
public:
    /// Of the meshes and texts in the last picture.
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        int residentAssets = 0; // meshes and pictures that have a copy on the graphics card
    };

    /// Throws DeviceError if the driver refuses a shader.
    GlRenderer();
    ~GlRenderer();

    /// Draws the frame that has just run into the window, at the size of the Screen: the world as
    /// the main camera sees it, the debug shapes, then the Overlay.
    void Draw();

    Statistics GetStatistics() const;

    // These read what Draw drew, and so must come before the window presents it.
    Picture ReadPixels() const;
    /// The bytes of a PNG file. Throws DeviceError if the picture cannot be encoded.
    std::string EncodePng() const;

private:
    struct Passes;

    std::unique_ptr<Passes> passes;
};

} // namespace Engine
