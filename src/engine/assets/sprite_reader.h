#pragma once

// Private to engine/assets.

#include "engine/assets/sprite.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class JsonSource;

/// The shared picture of a file, by its path.
using PictureLoader = std::function<Asset<Picture>(const std::string& path)>;

/// From the bytes of a PNG or JPEG file. An AssetError names `place`, which is escaped already.
Picture DecodePicture(std::string_view bytes, std::string_view place);

/// From a record with an image and a border.
Sprite ReadSprite(const JsonSource& source, const PictureLoader& loadPicture);

} // namespace Engine
