#pragma once

#include "engine/core/service.h"
#include "engine/math/vector.h"
#include "engine/render/text_style.h"
#include "engine/scene/asset.h"

#include <glm/mat2x2.hpp>

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

struct Sprite;

/// The flat things drawn over the world in the current frame, each on top of those before it.
class Overlay : public Service<Overlay> {
public:
    /// A rectangle in a space of its own, and the way from that space to screen pixels.
    struct Area {
        Vec2 min{};
        Vec2 size{};
        glm::mat2 axes{1.0f};
        Vec2 origin{};

        Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
    };

    struct Picture {
        Area area;
        Asset<Sprite> sprite;
        Color color;
        float borderScale = 1.0f;
    };

    struct Label {
        Area area;
        TextStyle style;
        std::size_t start = 0; // see TextOf
        std::size_t length = 0;
    };

    using Item = std::variant<Picture, Label>;

    /// Fills the area, with plain colour when `sprite` is null. A sliced sprite's border takes
    /// `borderScale` of the area's units per pixel, or less where it would not fit.
    void AddPicture(const Area& area, const Asset<Sprite>& sprite, Color color,
                    float borderScale = 1.0f);

    /// `text` is UTF-8, and is copied. It is aligned in the area, but neither wrapped nor clipped.
    void AddText(const Area& area, std::string_view text, const TextStyle& style);

    std::span<const Item> Items() const { return items; }
    std::string_view TextOf(const Label& label) const;

    void Clear();

private:
    std::vector<Item> items;
    std::string characters; // of all labels
};

} // namespace Engine
