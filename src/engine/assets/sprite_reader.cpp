/*
 * Turns the bytes of a picture file into pixels, and a JSON record into a sprite that shares such
 * a picture. DecodePicture goes from the signature to the header, the side lengths and then the
 * full decode, and the first check that fails throws. ReadSprite gets its picture from the loader
 * it is handed, and then holds the border against that picture's size.
 */
#include "engine/assets/sprite_reader.h"

#include "engine/assets/json_source.h"

#include <fmt/core.h>
#include <stb_image.h>

namespace Engine {
namespace {

constexpr int MaxSide = 8192; // pixels
constexpr std::string_view PngSignature = "\x89PNG";
constexpr std::string_view JpegSignature = "\xff\xd8";

} // namespace

Picture DecodePicture(std::string_view bytes, std::string_view place) {
    const auto require = [&](bool holds, std::string_view problem) {
        if (!holds) {
            throw AssetError(fmt::format("{}: {}", place, problem));
        }
    };
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());

    Picture picture;
    require(bytes.starts_with(PngSignature) || bytes.starts_with(JpegSignature),
            "not a PNG or JPEG picture");
    require(stbi_info_from_memory(data, size, &picture.width, &picture.height, nullptr),
            "the picture's header is damaged");
    // Has to come before the full decode, so that an oversized picture is refused on its header
    // alone. It also keeps the size computed below within an int: 8192 * 8192 pixels of 4 bytes
    // are 268435456.
    require(picture.width <= MaxSide && picture.height <= MaxSide, "the picture is too large");

    int channelsInFile = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(data, size, &picture.width, &picture.height, &channelsInFile,
                              Picture::BytesPerPixel),
        stbi_image_free);
    require(pixels != nullptr, "the picture is damaged");
    picture.pixels.assign(pixels.get(),
                          pixels.get() + picture.width * picture.height * Picture::BytesPerPixel);
    return picture;
}

Sprite ReadSprite(const JsonSource& source, const PictureLoader& loadPicture) {
    source.AllowOnly({"image", "border"});
    const JsonSource image = source.Get("image");
    const std::string path = image.ReadString();
    const Asset<Picture> picture = image.Blame([&] { return loadPicture(path); });

    // An absent border reads as zeros, which pass the check below, so Get("border") runs only when
    // the record has one. In a picture 64 wide, sides of 32 and 32 fit, while 40 and 30 do not.
    const Vec4 sides = source.GetOr("border", Vec4{});
    const Sprite::Border border{sides[0], sides[1], sides[2], sides[3]};
    if (glm::any(glm::lessThan(sides, Vec4{})) ||
        border.left + border.right > static_cast<float>(picture->width) ||
        border.bottom + border.top > static_cast<float>(picture->height)) {
        source.Get("border").Fail(
            fmt::format("does not fit a picture of {} by {}", picture->width, picture->height));
    }
    return {picture, border};
}

} // namespace Engine
