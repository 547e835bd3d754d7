#pragma once

#include "engine/core/service.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

#include <filesystem>
#include <memory>

namespace Engine {

class AssetCache;

/// Loads the authored files of docs/authoring.md. Paths are relative to the assets folder. A file
/// that is missing or wrong throws one AssetError, and leaves no object behind.
class AssetStore : public Service<AssetStore> {
public:
    /// `registry` must outlive the store; types may still be added to it.
    AssetStore(std::filesystem::path root, const ComponentRegistry& registry);
    ~AssetStore();

    const std::filesystem::path& Root() const;
    /// Whether the folder holds the file, for a path that may not leave it.
    bool Has(std::string_view path) const;

    /// A Mesh, Skin, Material, Sprite, AnimationClip or AnimatorStates, loaded once and then
    /// shared. "models/x.gltf#Name" is one part of a model.
    template <class T>
    Asset<T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Load(typeid(T), path));
    }

    /// A template file or a whole model, loaded once into a draft of the current Scene.
    Template LoadTemplate(std::string_view path);

    /// Fresh drafts of a scene file's top objects, for the caller to admit or destroy.
    std::vector<Ref<Object>> LoadSceneDrafts(std::string_view path);

    /// The template resources/NAME.json, or null if there is no such file. Play places a resource
    /// in the scenes that it makes, so it may hold nothing that remakes the scene, by any route.
    Template FindResource(std::string_view name);

    /// Reads resources/NAME.json into a new record that has a Describe.
    template <class Record>
    Record LoadRecord(std::string_view name) {
        Record record{};
        ReadResource(name, Fields::Of(record));
        return record;
    }

    /// Gives the current Layers the names and meetings of layers.json, if there is such a file.
    void LoadLayers();

private:
    std::shared_ptr<const void> Load(const std::type_info& type, std::string_view path);
    void ReadResource(std::string_view name, const Fields& fields);
    /// ", in the template \"PATH\" that it places" when `top` is not the resource's own object.
    std::string PlacedBy(const Object& top, const Object& resource) const;

    const ComponentRegistry& registry;
    std::unique_ptr<AssetCache> cache;
};

} // namespace Engine
