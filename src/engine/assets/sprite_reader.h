#pragma once

// Private to engine/assets.

#include "engine/assets/sprite.h"

#include <string_view>

namespace Engine {

class AssetFiles;
class JsonSource;

/// From the bytes of a PNG or JPEG file. An AssetError names `place`, which is escaped already.
Sprite DecodeSprite(std::string_view bytes, std::string_view place);

/// From a record with an image and a border.
Sprite ReadSprite(const JsonSource& source, const AssetFiles& files);

} // namespace Engine
