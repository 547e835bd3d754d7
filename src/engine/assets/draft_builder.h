#pragma once

// Private to engine/assets.

#include "engine/assets/asset_cache.h"
#include "engine/assets/object_path.h"

#include <deque>

namespace Engine {

class ComponentRegistry;

/// One load of objects, with every template that their fields bring in. All objects and components
/// of a file are made before any of its fields is read, so references may point forwards and
/// templates at each other. It is all or nothing: without a Finish, every draft is destroyed again.
class DraftBuilder {
public:
    DraftBuilder(AssetCache& cache, const ComponentRegistry& registry);
    ~DraftBuilder();
    DraftBuilder(const DraftBuilder&) = delete;
    DraftBuilder& operator=(const DraftBuilder&) = delete;

    /// At most one scene to a builder. `file` must last until Finish.
    std::vector<Ref<Object>> AddScene(const JsonFile& file);
    /// Gives the existing draft if there is one.
    Template AddTemplate(std::string_view path);
    /// Reads a record whose fields may name templates.
    void ReadRecord(const JsonFile& file, const Fields& fields);

    /// Resets every component, reads its fields and validates it; then the drafts are kept.
    void Finish();

private:
    /// One file's word on a component: the one that adds it, or an override.
    struct ComponentEntry {
        Ref<Component> component;
        JsonSource source;
        FileScope scope;
        bool isOverride;
    };

    Object& CreateObject(Ref<Transform> parent);
    void Apply(Object& object, const JsonSource& source, const FileScope& scope);
    void ApplyTemplate(Object& object, const JsonFile& file);
    void ApplyBase(Object& object, const JsonSource& path);
    void ApplyComponents(Object& object, const JsonSource& list, const FileScope& scope);
    void ApplyChildren(Object& object, const JsonSource& list, const FileScope& scope);
    void CheckLimits(const JsonSource& source) const;

    void ReadComponent(const ComponentEntry& entry);
    void ValidateComponents() const;
    /// Throws AssetError where the component breaks what its fields declare that play relies on.
    void CheckDemands(Component& component, const JsonSource& blamed) const;
    /// A template by its file, for messages.
    std::string NameOf(const Object& placed) const;
    bool IsInScene(const Component& component) const;

    AssetCache& cache;
    const ComponentRegistry& registry;
    Links links;

    std::vector<Ref<Object>> sceneRoots;
    std::map<std::string, Ref<Object>> newTemplates;
    std::deque<ComponentEntry> entries; // a deque, because reading one entry may add others
    bool finished = false;

    std::vector<const JsonFile*> openTemplates; // being applied, outermost first
    int depth = 0;
    std::size_t objectCount = 0;
    std::size_t templateBytes = 0;
};

} // namespace Engine
