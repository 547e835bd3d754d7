/*
 * Gives out assets, templates, scenes and records from one cache that lives as long as the store.
 * What may create objects goes through a DraftBuilder made for that one call: add or read, then
 * Finish, then use the result. If something throws before Finish is done, the builder's destructor
 * destroys the drafts it made.
 */
#include "engine/assets/asset_store.h"

#include "engine/assets/asset_cache.h"
#include "engine/assets/draft_builder.h"
#include "engine/assets/layers_reader.h"
#include "engine/core/escaped.h"
#include "engine/core/type_name.h"
#include "engine/scene/layers.h"
#include "engine/scene/placed_templates.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr std::string_view LayersPath = "layers.json";

std::string ResourcePath(std::string_view name) {
    return fmt::format("resources/{}.json", name);
}

} // namespace

AssetStore::AssetStore(std::filesystem::path root, const ComponentRegistry& registry)
    : registry(registry), cache(std::make_unique<AssetCache>(std::move(root))) {}

// Defined here, where AssetCache is a complete type, as the unique_ptr needs in order to delete
// it.
AssetStore::~AssetStore() = default;

const std::filesystem::path& AssetStore::Root() const {
    return cache->Files().Root();
}

bool AssetStore::Has(std::string_view path) const {
    return cache->Files().Has(path);
}

std::shared_ptr<const void> AssetStore::Load(const std::type_info& type, std::string_view path) {
    return cache->Load(type, path);
}

Template AssetStore::LoadTemplate(std::string_view path) {
    DraftBuilder builder(*cache, registry);
    const Template loaded = builder.AddTemplate(path);
    builder.Finish();
    return loaded;
}

std::vector<Ref<Object>> AssetStore::LoadSceneDrafts(std::string_view path) {
    // Declared before the builder, so that the file outlives the sources which the builder keeps
    // until Finish.
    const JsonFile file = cache->ReadJson(path);
    DraftBuilder builder(*cache, registry);
    std::vector<Ref<Object>> roots = builder.AddScene(file);
    builder.Finish();
    return roots;
}

Template AssetStore::FindResource(std::string_view name) {
    const std::string path = ResourcePath(name);
    // Asked first, so that a missing resource gives null while one that is there but wrong still
    // throws.
    if (!cache->Files().Has(path)) {
        return nullptr;
    }
    const Template found = LoadTemplate(path);
    if (const Component* remaker = PlacedTemplates::FirstRemaker(*found)) {
        throw AssetError(fmt::format("{}: it holds a {} on \"{}\"{}, which remakes the scene: a "
                                     "resource may hold none, as play places it in the scenes that "
                                     "it makes",
                                     path, TypeName(remaker->Type().info),
                                     Escaped(remaker->Owner().Name()),
                                     PlacedBy(remaker->GetTransform().Root().Owner(), *found)));
    }
    return found;
}

std::string AssetStore::PlacedBy(const Object& top, const Object& resource) const {
    if (&top == &resource) {
        return {};
    }
    // LoadTemplate has finished by now, so the templates that the resource places are in the cache
    // and can be told by their drafts. A top object that is not among them adds nothing to the
    // message.
    for (const auto& [path, placed] : cache->templates) {
        if (placed.Get() == &top) {
            return fmt::format(", in the template \"{}\" that it places", Escaped(path));
        }
    }
    return {};
}

void AssetStore::ReadResource(std::string_view name, const Fields& fields) {
    const JsonFile file = cache->ReadJson(ResourcePath(name));
    DraftBuilder builder(*cache, registry);
    builder.ReadRecord(file, fields);
    // Links in the record may have created templates whose components are still unread, so this
    // comes before the check of the record's own fields.
    builder.Finish();
    try {
        // A record belongs to no component, hence the null holder.
        fields.Check(
            {nullptr, [this](const Object& placed) { return '"' + Escaped(placed.Name()) + '"'; }});
    } catch (const FieldFault& fault) {
        throw AssetError(fmt::format("{}: {}", file.path, fault.what()));
    }
}

void AssetStore::LoadLayers() {
    // Without the file, the current Layers stay as they are.
    if (cache->Files().Has(LayersPath)) {
        const JsonFile file = cache->ReadJson(LayersPath);
        ReadLayers(JsonSource(file, cache->AssetLinks()), Layers::Current());
    }
}

} // namespace Engine
