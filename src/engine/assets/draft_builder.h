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

    /// An object that a field names, where the field and its demands; or one on which a
    /// component finds what it looks for in the scene, which `found` names, without a place.
    struct Named {
        const Component* holder;
        const JsonSource* blamed;
        const Object* target;
        std::string place;
        FieldDemands demands;
        std::string found = {};
    };

    void ReadComponent(const ComponentEntry& entry);
    void ValidateComponents() const;
    /// Throws AssetError where the component breaks what its fields declare that play relies on;
    /// adds to `named` what they name.
    void CheckDemands(Component& component, const JsonSource& blamed,
                      std::vector<Named>& named) const;
    /// Throws AssetError where a component of the scene that remakes it is switched off.
    void RefuseIdleRemakers(const std::map<const Component*, const JsonSource*>& lastWord) const;
    /// Throws AssetError where a component that loads another scene lies anywhere but among the
    /// objects of a scene's own file, or in a scene that something else remakes.
    void RefuseSceneLoaders() const;
    /// Empty when the scene holds a `wanted` that is switched on, wherever it lies, and then
    /// `live` is the first; else the refusal, which says `why` the `seeker` looks for one.
    std::string LackInScene(const Holding& wanted, std::string_view why, const Component& seeker,
                            const Component*& live) const;
    /// A component and the file's word on it that a refusal blames.
    using Blamed = std::pair<const Component*, const JsonSource*>;
    /// An object that play destroys, with all below it, the component that destroys it, and where
    /// the files say so.
    struct Destruction {
        const Object* object;
        const Component* destroyer;
        std::string cause;
    };
    /// Throws AssetError where a component of the scene lies on or below an object that play
    /// destroys, or a field that play follows names one, unless the component destroys it itself.
    void CheckDestroyed(std::span<const Named> named,
                        const std::map<const Component*, const JsonSource*>& lastWord) const;
    static std::vector<Destruction> DestructionsOf(std::span<const Named> named,
                                                   std::span<const Blamed> inScene);
    void RefuseBehavioursBelow(std::span<const Destruction> destructions,
                               std::span<const Blamed> inScene) const;
    /// Whether the component may go with the object that play destroys: it is the destroyer, or
    /// what the destroyer takes from its own object.
    static bool GoesWith(const Component& component, const Destruction& destruction);
    static void RefuseFollowedInto(std::span<const Destruction> destructions,
                                   std::span<const Named> named);
    /// ", in the scene at <file: place>" for a component of a template that a root of the scene
    /// is made from; empty for one that the scene's file gives itself.
    std::string InScene(const Component& component, const JsonSource& blamed) const;
    /// " of <file: place>", the place of the root of the scene that `component` lies in, where
    /// that is not the root that `from` lies in; empty otherwise.
    std::string ElsewhereInScene(const Component& component, const Component& from) const;
    /// A template by its file, for messages.
    std::string NameOf(const Object& placed) const;
    bool IsInScene(const Component& component) const;

    AssetCache& cache;
    const ComponentRegistry& registry;
    Links links;

    std::vector<Ref<Object>> sceneRoots;
    std::vector<std::string> sceneRootPlaces; // of each root in the scene's file
    std::map<std::string, Ref<Object>> newTemplates;
    std::deque<ComponentEntry> entries; // a deque, because reading one entry may add others
    bool finished = false;

    std::vector<const JsonFile*> openTemplates; // being applied, outermost first
    int depth = 0;
    std::size_t objectCount = 0;
    std::size_t templateBytes = 0;
};

} // namespace Engine
