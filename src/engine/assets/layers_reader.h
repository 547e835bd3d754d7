#pragma once

// Private to engine/assets.

namespace Engine {

class JsonSource;
class Layers;

/// Names the layers and says which of them meet. A faulty file changes nothing.
void ReadLayers(const JsonSource& source, Layers& layers);

} // namespace Engine
