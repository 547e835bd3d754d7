#include "engine/assets/sprite_reader.h"

#include "engine/assets/asset_files.h"
#include "engine/assets/json_source.h"
#include "engine/core/escaped.h"

#include <fmt/core.h>
#include <stb_image.h>

namespace Engine {
namespace {

constexpr int MaxSide = 8192; // pixels
constexpr std::string_view PngSignature = "\x89PNG";
constexpr std::string_view JpegSignature = "\xff\xd8";

} // namespace

Sprite DecodeSprite(std::string_view bytes, std::string_view place) {
    const auto require = [&](bool holds, std::string_view problem) {
        if (!holds) {
            throw AssetError(fmt::format("{}: {}", place, problem));
        }
    };
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());

    Sprite sprite;
    require(bytes.starts_with(PngSignature) || bytes.starts_with(JpegSignature),
            "not a PNG or JPEG picture");
    require(stbi_info_from_memory(data, size, &sprite.width, &sprite.height, nullptr),
            "the picture's header is damaged");
    require(sprite.width <= MaxSide && sprite.height <= MaxSide, "the picture is too large");

    int channelsInFile = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &sprite.width, &sprite.height, &channelsInFile,
                              Sprite::BytesPerPixel),
        stbi_image_free);
    require(pixels != nullptr, "the picture is damaged");
    sprite.pixels.assign(pixels.get(),
                         pixels.get() + sprite.width * sprite.height * Sprite::BytesPerPixel);
    return sprite;
}

Sprite ReadSprite(const JsonSource& source, const AssetFiles& files) {
    source.AllowOnly({"image", "border"});
    const JsonSource image = source.Get("image");
    const std::string path = image.ReadString();
    Sprite sprite = image.Blame([&] { return DecodeSprite(files.Read(path), Escaped(path)); });

    const Vec4 sides = source.GetOr("border", Vec4{});
    const Sprite::Border border{sides[0], sides[1], sides[2], sides[3]};
    if (glm::any(glm::lessThan(sides, Vec4{})) ||
        border.left + border.right > static_cast<float>(sprite.width) ||
        border.bottom + border.top > static_cast<float>(sprite.height)) {
        source.Get("border").Fail(
            fmt::format("does not fit a picture of {} by {}", sprite.width, sprite.height));
    }
    sprite.border = border;
    return sprite;
}

} // namespace Engine
