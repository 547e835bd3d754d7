#pragma once

#include "engine/core/escaped.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"

/// An int field that is a layer index. Authors pick the layer by its name.
class LayerAttribute {
public:
    constexpr LayerAttribute(int layer = Engine::Layers::None) : layer(layer) {}
    constexpr operator int() const { return layer; }

private:
    int layer;
};

template <>
struct Engine::FieldCodec<LayerAttribute> : PlainFieldCodec<LayerAttribute> {
    static void Read(LayerAttribute& value, const FieldSource& source) {
        const std::string name = source.ReadString();
        value = Layers::Current().Find(name);
        if (value == Layers::None) {
            source.Fail("there is no layer \"" + Escaped(name) + '"');
        }
    }
};
