/*
 * Turns a file's list of layers into names and a symmetric table of meetings. ReadLayers first
 * collects the names, then resolves each entry's "meets" against them, and only then writes to the
 * Layers object, so a failure in ReadNames or ReadWelcome comes before the first change.
 */
#include "engine/assets/layers_reader.h"

#include "engine/assets/json_source.h"
#include "engine/core/checked_index.h"
#include "engine/core/escaped.h"
#include "engine/scene/layers.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

std::vector<std::string> ReadNames(std::span<const JsonSource> entries) {
    std::vector<std::string> names;
    for (const JsonSource& entry : entries) {
        entry.AllowOnly({"name", "meets"});
        std::string name = entry.Get("name").ReadString();
        if (std::ranges::count(names, name) > 0) {
            entry.Fail(fmt::format("there is a layer \"{}\" already", Escaped(name)));
        }
        if (Count(names) == LayerCount) {
            entry.Fail(fmt::format("there is room for only {} layers", LayerCount));
        }
        names.push_back(std::move(name));
    }
    return names;
}

/// The layers that this one is willing to meet.
LayerMask ReadWelcome(const JsonSource& entry, std::span<const std::string> names) {
    const std::optional<JsonSource> meets = entry.Find("meets");
    if (!meets) {
        return LayerMask::All();
    }
    LayerMask welcome;
    for (const JsonSource& other : meets->Elements()) {
        const auto found = std::ranges::find(names, other.ReadString());
        if (found == names.end()) {
            other.Fail(fmt::format("unknown layer \"{}\"", Escaped(other.ReadString())));
        }
        welcome.Set(static_cast<int>(found - names.begin()), true);
    }
    return welcome;
}

} // namespace

void ReadLayers(const JsonSource& source, Layers& layers) {
    source.AllowOnly({"layers"});
    const std::vector<JsonSource> entries = source.Get("layers").Elements();
    // Names come first so that an entry can meet a layer listed after it. ReadNames also caps the
    // entries at LayerCount, which keeps the transform below within `welcomes`.
    const std::vector<std::string> names = ReadNames(entries);
    // Layers without an entry stay at All, which leaves the decision to the other side.
    std::vector<LayerMask> welcomes(LayerCount, LayerMask::All());
    std::ranges::transform(entries, welcomes.begin(),
                           [&](const JsonSource& entry) { return ReadWelcome(entry, names); });

    for (int layer = 0; layer < Count(names); ++layer) {
        layers.SetName(layer, At(names, layer));
        for (int other = 0; other < LayerCount; ++other) {
            // Both sides must be willing: if layer 0 has no "meets" and layer 1 lists only itself,
            // 0 welcomes 1 but 1 does not welcome 0, so they do not meet.
            layers.SetMeeting(layer, other,
                              At(welcomes, layer).Contains(other) &&
                                  At(welcomes, other).Contains(layer));
        }
    }
}

} // namespace Engine
