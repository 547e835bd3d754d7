#pragma once

namespace Engine {

class Overlay;

/// Adds the images and texts of every live canvas to the overlay.
void PaintUi(Overlay& overlay);

} // namespace Engine
