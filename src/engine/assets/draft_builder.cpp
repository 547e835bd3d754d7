/*
 * Builds drafts from scene and template files in two passes. Adding a scene or a template creates
 * its objects and components, lets each file override what its base template gave, and queues an
 * entry for each component that a file lists. Finish then reads the fields, now that the objects
 * they may point at exist, validates the components, checks what they demand of each other, and
 * hands the new templates to the cache. The steps share the entries, the scene roots and the new
 * templates. Until Finish has succeeded, the destructor destroys the drafts.
 */
#include "engine/assets/draft_builder.h"

#include "engine/core/escaped.h"
#include "engine/core/type_name.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/placed_templates.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_budget.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

// A few small templates that each place the next many times would otherwise fill any memory.
constexpr std::size_t MaxObjectsAndComponents = 50'000;
// This is 16,777,216 bytes, and a file counts again each time it is applied: one of 1 MiB may be
// applied 16 times, and the 17th is refused.
constexpr std::size_t MaxTemplateBytes = 16 << 20;

Quat ReadRotation(const JsonSource& source) {
    // Four numbers are a quaternion, which need not be written at unit length. Any other shape is
    // left to the usual reading of a Quat.
    const bool isQuaternion = source.Value().is_array() && source.Value().size() == 4;
    return isQuaternion ? ToUnitQuat(source.As<Vec4>()) : source.As<Quat>();
}

Vec3 ReadScale(const JsonSource& source) {
    // A lone 2 scales all three axes by 2.
    return source.Value().is_number() ? Vec3(source.ReadFloat()) : source.As<Vec3>();
}

int ReadLayer(const JsonSource& source) {
    const std::string name = source.ReadString();
    // The name is looked up in the current Layers, so these must be filled before a file that uses
    // their names is loaded.
    const int layer = Layers::Current().Find(name);
    if (layer == Layers::None) {
        source.Fail(fmt::format("unknown layer \"{}\"", Escaped(name)));
    }
    return layer;
}

void ApplyProperties(Object& object, const JsonSource& source) {
    // What the source leaves out keeps the object's present value. That lets the same function set
    // up a new object and override one that came from a template.
    object.SetName(source.GetOr("name", object.Name()));
    object.SetActive(source.GetOr("active", object.IsActiveSelf()));
    if (const auto layer = source.Find("layer")) {
        object.SetLayer(ReadLayer(*layer));
    }

    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(source.GetOr("position", transform.LocalPosition()));
    if (const auto rotation = source.Find("rotation")) {
        transform.SetLocalRotation(ReadRotation(*rotation));
    }
    if (const auto scale = source.Find("scale")) {
        transform.SetLocalScale(ReadScale(*scale));
    }
}

/// Takes the first match out of `candidates`, so that each is overridden once. Null for none.
template <class T, class Predicate>
Ref<T> Claim(std::vector<Ref<T>>& candidates, const Predicate& matches) {
    const auto found = std::ranges::find_if(candidates, matches);
    if (found == candidates.end()) {
        return nullptr;
    }
    // Copied out before the erase, which invalidates `found`.
    const Ref<T> claimed = *found;
    candidates.erase(found);
    return claimed;
}

} // namespace

// The links call back into this builder, so it must stay at one address while they are in use. A
// field that names a template reaches AddTemplate this way in the middle of Finish.
DraftBuilder::DraftBuilder(AssetCache& cache, const ComponentRegistry& registry)
    : cache(cache), registry(registry), links{cache, [this](std::string_view path) {
                                                  return AddTemplate(path);
                                              }} {}

DraftBuilder::~DraftBuilder() {
    if (finished) {
        return;
    }
    // These drafts are known to nobody else yet: Finish passes the templates on to the cache as
    // its last step.
    for (Ref<Object> root : sceneRoots) {
        Scene::Current().DestroyNow(root);
    }
    for (const auto& [path, root] : newTemplates) {
        Scene::Current().DestroyNow(root);
    }
}

std::vector<Ref<Object>> DraftBuilder::AddScene(const JsonFile& file) {
    const JsonSource source(file, links);
    source.AllowOnly({"objects"});
    for (const JsonSource& entry : source.Get("objects").Elements()) {
        // Listed before it is filled, so that the destructor finds the object if Apply throws.
        // sceneRootPlaces grows in step, as the messages look up a root's place by the same index.
        sceneRoots.push_back(CreateObject(nullptr));
        sceneRootPlaces.push_back(entry.Place());
        // The scope points at the member and not at a copy. When Finish follows a path, it
        // therefore sees the roots that come later in the file as well.
        Apply(*sceneRoots.back(), entry, {.sceneRoots = &sceneRoots});
    }
    return sceneRoots;
}

Template DraftBuilder::AddTemplate(std::string_view path) {
    const JsonFile& file = cache.TemplateFile(path);
    // Clearing the scene expires the drafts but leaves their paths in the map, so an entry counts
    // only while its draft lives. Otherwise the template is built anew.
    if (const auto loaded = cache.templates.find(file.path);
        loaded != cache.templates.end() && loaded->second) {
        return loaded->second;
    }
    // The root is stored before the file is applied, and component fields wait for Finish. Two
    // templates may therefore link to each other: the second link finds the root already here
    // instead of building it again.
    Ref<Object>& root = newTemplates[file.path];
    if (!root) {
        root = CreateObject(nullptr);
        ApplyTemplate(*root, file);
    }
    return root;
}

void DraftBuilder::ReadRecord(const JsonFile& file, const Fields& fields) {
    // The record's own fields are read at once, but templates that they link to are merely queued,
    // so Finish is still needed.
    JsonSource(file, links).ReadRecord(fields);
}

Object& DraftBuilder::CreateObject(Ref<Transform> parent) {
    ++objectCount;
    return Scene::Current().CreateDraft("Object", parent);
}

void DraftBuilder::Apply(Object& object, const JsonSource& source, const FileScope& scope) {
    ++depth;
    CheckLimits(source);
    source.AllowOnly({"name", "template", "position", "rotation", "scale", "layer", "active",
                      "components", "children"});
    // The base comes first, then the object's own properties, components and children, so that
    // what this file writes lies over what the template gave. Any other order would let the
    // template overwrite the file.
    if (const auto base = source.Find("template")) {
        ApplyBase(object, *base);
    }
    ApplyProperties(object, source);
    if (const auto components = source.Find("components")) {
        ApplyComponents(object, *components, scope);
    }
    if (const auto children = source.Find("children")) {
        ApplyChildren(object, *children, scope);
    }
    --depth;
}

void DraftBuilder::ApplyBase(Object& object, const JsonSource& path) {
    const std::string name = path.ReadString();
    // Blame passes on what the lambda returns; the address keeps the cached file from being
    // copied, and the test below compares by it.
    const JsonFile& file = *path.Blame([&] { return &cache.TemplateFile(name); });
    // If A is based on B and B on A, both are open when A comes round again, and its address is
    // found. Only templates still being applied are listed, so siblings may share one.
    if (std::ranges::count(openTemplates, &file) > 0) {
        path.Fail(fmt::format("the template {} contains itself", Escaped(file.path)));
    }
    ApplyTemplate(object, file);
}

void DraftBuilder::ApplyTemplate(Object& object, const JsonFile& file) {
    templateBytes += file.size;
    openTemplates.push_back(&file);
    // "props/tree.json" names the object "tree". This is set before Apply, so a name in the file
    // replaces it, and a name given by whoever places the template replaces that.
    object.SetName(std::filesystem::path(file.path).stem().string());
    Apply(object, JsonSource(file, links), {.templateRoot = &object});
    openTemplates.pop_back();
}

void DraftBuilder::ApplyComponents(Object& object, const JsonSource& list, const FileScope& scope) {
    // Taken before anything is added, so that a component from this list cannot be claimed by a
    // later entry of the same list.
    std::vector<Ref<Component>> inherited = object.GetComponents<Component>();
    for (const JsonSource& source : list.Elements()) {
        CheckLimits(source);
        const JsonSource typeName = source.Get("type");
        const ComponentType* type = registry.Find(typeName.ReadString());
        if (!type) {
            typeName.Fail(
                fmt::format("unknown component type \"{}\"", Escaped(typeName.ReadString())));
        }
        // Matching is by type, in order. If the base gave one component of a type and the list
        // names two, the first overrides it and the second is added.
        const Ref<Component> overridden =
            Claim(inherited, [type](Ref<Component> each) { return &each->Type() == type; });
        Component& component = overridden ? *overridden : object.AddComponent(*type);
        component.SetEnabled(source.GetOr("enabled", component.IsEnabled()));
        // The fields wait for Finish, since they may name objects that are not created yet. A
        // template's entry lands before those that override it, and reading in that order gives
        // the last file the final word.
        entries.push_back({component, source, scope, static_cast<bool>(overridden)});
    }
}

void DraftBuilder::ApplyChildren(Object& object, const JsonSource& list, const FileScope& scope) {
    std::vector<Ref<Object>> inherited = ChildrenOf(object);
    for (const JsonSource& source : list.Elements()) {
        const std::string name = source.GetOr<std::string>("name", "");
        // A child without a name overrides only an inherited child whose name is empty; otherwise
        // it becomes a new object. Each inherited child is claimed once, so a second "Wheel" goes
        // to the next inherited one of that name, or is created.
        const Ref<Object> overridden =
            Claim(inherited, [&](Ref<Object> each) { return each->Name() == name; });
        Apply(overridden ? *overridden : CreateObject(object.GetTransform()), source, scope);
    }
}

void DraftBuilder::CheckLimits(const JsonSource& source) const {
    if (depth > MaxNesting) {
        source.Fail(fmt::format("objects and templates nest more than {} deep", MaxNesting));
    }
    // Overrides have entries too and so count against the limit, even though they add no
    // component.
    if (objectCount + entries.size() > MaxObjectsAndComponents ||
        templateBytes > MaxTemplateBytes) {
        source.Fail("the load has grown too large");
    }
}

void DraftBuilder::Finish() {
    // Reading a field may load a template, which appends its components to `entries`. Going by
    // index and asking for the size each time covers these too, and avoids iterators that the
    // growth would invalidate.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ReadComponent(entries[i]);
    }
    ValidateComponents();
    // After validation, so that the cache is not given a template that was refused.
    for (const auto& [path, root] : newTemplates) {
        cache.templates[path] = root;
    }
    finished = true;
}

void DraftBuilder::ReadComponent(const ComponentEntry& entry) {
    // An override must not reset the component, or the values read from its template would be
    // lost. A new one is reset before its fields are read, so that the file wins over the
    // defaults.
    if (!entry.isOverride) {
        entry.source.Blame([&] { entry.component->OnReset(); });
    }
    // The same path can mean different objects for different components, so each read gets its own
    // copy of the links, tied to this owner and the scope of the file that wrote the entry. The
    // lambda refers to `entry` and must not be kept beyond this call.
    Links withObjects = links;
    withObjects.findObject = [&](std::string_view path) -> Ref<Object> {
        return FollowObjectPath(path, entry.component->Owner(), entry.scope);
    };
    entry.source.With(withObjects).ReadFields(Fields::Of(*entry.component), {"type", "enabled"});
}

void DraftBuilder::ValidateComponents() const {
    // A rejection is laid at the door of whoever had the last word on the component.
    std::map<const Component*, const JsonSource*> lastWord;
    for (const ComponentEntry& entry : entries) {
        // Later entries replace earlier ones. If a template adds a component and a scene file
        // overrides it, the scene's entry takes the blame.
        lastWord[entry.component.Get()] = &entry.source;
    }
    for (const ComponentEntry& entry : entries) {
        // Each component has exactly one entry that is not an override, the one that added it, so
        // this test visits it once however many files touched it.
        if (!entry.isOverride && entry.component) {
            lastWord[entry.component.Get()]->Blame([&] { entry.component->OnValidate(); });
        }
    }
    // After validation, which may fill a reference that was left empty.
    std::vector<Named> named;
    for (const ComponentEntry& entry : entries) {
        if (!entry.isOverride && entry.component) {
            CheckDemands(*entry.component, *lastWord[entry.component.Get()], named);
        }
    }
    // Needs `named` complete, as a reference from one component may lead into what another
    // destroys.
    CheckDestroyed(named, lastWord);
    RefuseIdleRemakers(lastWord);
    RefuseSceneLoaders();
    // Once every field is valid, templates' too, since a scene's components spend by them.
    SceneBudget budget;
    PlacedTemplates placed([this](const Object& placed) { return NameOf(placed); });
    for (const ComponentEntry& entry : entries) {
        // A template's components are not counted on their own account but through the scene's
        // components that place them. One budget runs through the whole loop, so the costs add up
        // over the scene.
        if (!entry.isOverride && entry.component && IsInScene(*entry.component)) {
            lastWord[entry.component.Get()]->Blame([&] {
                entry.component->Spend(budget);
                placed.Spend(*entry.component, budget);
            });
        }
    }
}

void DraftBuilder::CheckDemands(Component& component, const JsonSource& blamed,
                                std::vector<Named>& named) const {
    const Fields fields = Fields::Of(component);
    const bool inScene = IsInScene(component);
    try {
        // Check does two jobs here: it throws for a field that breaks its demands, and it reports
        // the objects that fields point at. Those held by the scene's own components are collected
        // for CheckDestroyed.
        fields.Check(
            {&component, [this](const Object& placed) { return NameOf(placed); },
             [&](const Object& target, const std::string& place, const FieldDemands& demands) {
                 if (inScene) {
                     named.push_back({&component, &blamed, &target, place, demands});
                 }
             }});
    } catch (const FieldFault& fault) {
        throw AssetError(fmt::format("{}.{}: {}", blamed.Place(), fault.place, fault.problem));
    }
    const std::string type = TypeName(component.Type().info);
    // These are the things that must stand on the component's own object, so templates are checked
    // for them as well.
    for (const Holding& wanted : fields.Besides()) {
        // Whether its own object is switched on is for what takes this component to ask.
        const std::string why = wanted.why.empty()
                                    ? fmt::format(", which this {} takes from it", type)
                                    : std::string(wanted.why);
        if (const std::string lack = wanted.Lack(component.Owner(), why, &component.Owner());
            !lack.empty()) {
            blamed.Fail(fmt::format("the object \"{}\" {}{}", Escaped(component.Owner().Name()),
                                    lack, inScene ? InScene(component, blamed) : ""));
        }
    }
    if (!inScene) {
        return; // it looks in the scene that places it
    }
    for (const Holding& wanted : fields.FoundInScene()) {
        const std::string why = fmt::format(", which this {} looks for in it", type);
        const Component* live = nullptr;
        if (const std::string lack = LackInScene(wanted, why, component, live); !lack.empty()) {
            blamed.Fail(lack + InScene(component, blamed));
        }
        // LackInScene has set `live`, as it returned no lack. What was found is listed like a
        // field's target, with an empty place and the name of what was sought, so the checks for
        // destroyed objects cover it too.
        named.push_back(
            {&component, &blamed, &live->Owner(), "", {.notNull = true}, wanted.Name()});
    }
}

// Returns an empty string exactly when it has set `live`. Otherwise it says what is missing, and
// prefers to point at a match that is merely switched off.
std::string DraftBuilder::LackInScene(const Holding& wanted, std::string_view why,
                                      const Component& seeker, const Component*& live) const {
    const Component* switchedOff = nullptr;
    std::string off;
    // A std::function, since the search calls itself for the children. It looks at an object's
    // components before its children, and takes the roots in the order of the file.
    const std::function<bool(const Object&)> search = [&](const Object& object) {
        for (const auto& each : object.Components()) {
            if (wanted.Matches(*each)) {
                const Object* uncounted = wanted.onAnyObject ? &each->Owner() : nullptr;
                if (std::string eachOff = SwitchedOff(*each, uncounted); eachOff.empty()) {
                    live = each.get();
                    return true;
                } else if (!switchedOff) {
                    // Only the first one is kept for the message. The search goes on, as a live
                    // match may still follow.
                    switchedOff = each.get();
                    off = std::move(eachOff);
                }
            }
        }
        return std::ranges::any_of(object.GetTransform().Children(),
                                   [&](const Transform* child) { return search(child->Owner()); });
    };
    if (std::ranges::any_of(sceneRoots, [&](Ref<Object> root) { return search(*root); })) {
        return {};
    }
    const std::string what = wanted.Name() + std::string(wanted.such);
    if (!switchedOff) {
        return fmt::format("the scene holds no {}{}{}", what,
                           wanted.onAnyObject ? "" : " on an active object", why);
    }
    return fmt::format("the scene holds no {} that is switched on{}: the one on \"{}\"{}{}", what,
                       why, Escaped(switchedOff->Owner().Name()),
                       ElsewhereInScene(*switchedOff, seeker), off);
}

void DraftBuilder::RefuseIdleRemakers(
    const std::map<const Component*, const JsonSource*>& lastWord) const {
    // What the scene holds waits for it, as a level's towers wait for their conversion.
    for (const ComponentEntry& each : entries) {
        const Component* remaking = each.component.Get();
        // A remaker in a template that is merely linked to is let be; the rule is for what stands
        // in the scene.
        if (!each.isOverride && remaking && IsInScene(*remaking) && remaking->Type().remakesScene) {
            if (const std::string off = SwitchedOff(*remaking); !off.empty()) {
                // The last word is blamed because an override may be what switched it off.
                const JsonSource& blamed = *lastWord.at(remaking);
                blamed.Fail(fmt::format("this {} on \"{}\"{}, and so never remakes the scene, "
                                        "which play needs it to{}",
                                        TypeName(remaking->Type().info),
                                        Escaped(remaking->Owner().Name()), off,
                                        InScene(*remaking, blamed)));
            }
        }
    }
}

void DraftBuilder::RefuseSceneLoaders() const {
    // Loaders are left out here, or one that also counts as remaking the scene would be refused on
    // its own account.
    const auto remaker = std::ranges::find_if(entries, [&](const ComponentEntry& entry) {
        return !entry.isOverride && entry.component && IsInScene(*entry.component) &&
               entry.component->Type().remakesScene && !entry.component->Type().loadsAnotherScene;
    });
    for (const ComponentEntry& entry : entries) {
        if (entry.isOverride || !entry.component || !entry.component->Type().loadsAnotherScene) {
            continue;
        }
        const Component& loader = *entry.component;
        const std::string type = TypeName(loader.Type().info);
        // The first part catches a loader in a template that is linked to or loaded by itself, the
        // second one that a template brought into the scene. ApplyTemplate sets templateRoot and
        // AddScene does not, so this tells which kind of file added the component.
        if (!IsInScene(loader) || entry.scope.templateRoot) {
            entry.source.Fail(fmt::format(
                "this {} loads another scene as it starts: only the objects of a scene's own file "
                "may hold one, never a template or a resource, as each load that placed it would "
                "load once more{}",
                type, IsInScene(loader) ? InScene(loader, entry.source) : ""));
        }
        if (remaker != entries.end()) {
            entry.source.Fail(fmt::format(
                "this {} loads another scene as it starts, and the {} on \"{}\" remakes this "
                "one: only a scene that nothing else remakes, as the boot scene, may hold one",
                type, TypeName(remaker->component->Type().info),
                Escaped(remaker->component->Owner().Name())));
        }
    }
}

void DraftBuilder::CheckDestroyed(
    std::span<const Named> named,
    const std::map<const Component*, const JsonSource*>& lastWord) const {
    // In the order of the files, so that the first slip is the one named.
    std::vector<Blamed> inScene;
    for (const ComponentEntry& entry : entries) {
        if (!entry.isOverride && entry.component && IsInScene(*entry.component)) {
            inScene.emplace_back(entry.component.Get(), lastWord.at(entry.component.Get()));
        }
    }
    const std::vector<Destruction> destructions = DestructionsOf(named, inScene);
    if (!destructions.empty()) {
        RefuseBehavioursBelow(destructions, inScene);
        RefuseFollowedInto(destructions, named);
    }
}

std::vector<DraftBuilder::Destruction>
DraftBuilder::DestructionsOf(std::span<const Named> named, std::span<const Blamed> inScene) {
    std::vector<Destruction> destructions;
    for (const Named& each : named) {
        // An object can be marked for destruction in two ways: by a field that says so of its
        // target, or by a component whose type destroys its own object. The cause is worded here
        // to fit into either message below.
        if (each.demands.destroyedByPlay) {
            destructions.push_back(
                {each.target, each.holder,
                 fmt::format("as {}.{} says", each.blamed->Place(), each.place)});
        }
    }
    for (const auto& [component, blamed] : inScene) {
        if (component->Type().destroysItsObject) {
            destructions.push_back(
                {&component->Owner(), component,
                 fmt::format("as its {} says", TypeName(component->Type().info))});
        }
    }
    return destructions;
}

void DraftBuilder::RefuseBehavioursBelow(std::span<const Destruction> destructions,
                                         std::span<const Blamed> inScene) const {
    // Passing over the components on the outside keeps to the order of the files, so the first one
    // at fault is reported whichever destruction strikes it.
    for (const auto& [component, blamed] : inScene) {
        if (!component->Type().isBehaviour) {
            continue;
        }
        for (const Destruction& each : destructions) {
            if (component->GetTransform().IsWithin(each.object->GetTransform()) &&
                !GoesWith(*component, each)) {
                blamed->Fail(fmt::format("play destroys the object \"{}\", with all below it, {}, "
                                         "and so this {} too{}",
                                         Escaped(each.object->Name()), each.cause,
                                         TypeName(component->Type().info),
                                         InScene(*component, *blamed)));
            }
        }
    }
}

// Tells whether a component is meant to end with the destroyed object. The destroyer itself is,
// and one on an object further down is not. On the destroyed object itself it depends on where the
// destroyer stands: on another object, everything here may go; on this one, just what the
// destroyer demands beside it.
bool DraftBuilder::GoesWith(const Component& component, const Destruction& destruction) {
    const Object& destroyed = *destruction.object;
    if (&component == destruction.destroyer || &component.Owner() != &destroyed) {
        return &component == destruction.destroyer;
    }
    if (&destruction.destroyer->Owner() != &destroyed) {
        return true; // what a field's holder destroys, it may follow to the end
    }
    // One that destroys its own object may take what it needs from there, which goes with it.
    const Fields fields = Fields::Of(const_cast<Component&>(*destruction.destroyer));
    return std::ranges::any_of(fields.Besides(),
                               [&](const Holding& beside) { return beside.Matches(component); });
}

// Refuses a reference that outlives its target. If a field of A follows object C, and B destroys
// C's parent P, this throws, unless A is itself the destroyer or stands within P and goes with it.
// The target may be the destroyed object or lie anywhere below it.
void DraftBuilder::RefuseFollowedInto(std::span<const Destruction> destructions,
                                      std::span<const Named> named) {
    for (const Named& each : named) {
        if (!each.demands.Followed()) {
            continue;
        }
        for (const Destruction& destroyed : destructions) {
            // What destroys an object reads it first; what goes with it never reads it after.
            if (destroyed.destroyer != each.holder &&
                !each.holder->GetTransform().IsWithin(destroyed.object->GetTransform()) &&
                each.target->GetTransform().IsWithin(destroyed.object->GetTransform())) {
                const std::string below =
                    destroyed.object == each.target
                        ? std::string()
                        : fmt::format(", below \"{}\",", Escaped(destroyed.object->Name()));
                // `found` is empty for a reference held by a field, and holds the name of what was
                // sought for one that was looked up in the scene. The latter has no field to name,
                // so the message speaks of the component.
                const std::string after =
                    each.found.empty()
                        ? std::string("follows this field after")
                        : fmt::format("this {} takes the {} there after",
                                      TypeName(each.holder->Type().info), each.found);
                throw AssetError(fmt::format("{}{}{}: play destroys the object \"{}\"{} {}, but {}",
                                             each.blamed->Place(), each.place.empty() ? "" : ".",
                                             each.place, Escaped(each.target->Name()), below,
                                             destroyed.cause, after));
            }
        }
    }
}

std::string DraftBuilder::InScene(const Component& component, const JsonSource& blamed) const {
    const Object& top = component.GetTransform().Root().Owner();
    for (std::size_t i = 0; i < sceneRoots.size(); ++i) {
        // The text of a place up to its first ':' is compared, and rfind from 0 tests for a
        // prefix. If the blamed place already begins with the scene's file, naming the scene again
        // would add nothing; if it lies in a template, the message gains the root that placed it.
        if (sceneRoots[i].Get() == &top &&
            blamed.Place().rfind(sceneRootPlaces[i].substr(0, sceneRootPlaces[i].find(':')), 0) !=
                0) {
            return ", in the scene at " + sceneRootPlaces[i];
        }
    }
    return {};
}

std::string DraftBuilder::ElsewhereInScene(const Component& component,
                                           const Component& from) const {
    const Object& top = component.GetTransform().Root().Owner();
    // Under the same root, the object's name is enough to find it, so nothing is added.
    if (&top == &from.GetTransform().Root().Owner()) {
        return {};
    }
    for (std::size_t i = 0; i < sceneRoots.size(); ++i) {
        if (sceneRoots[i].Get() == &top) {
            return " of " + sceneRootPlaces[i];
        }
    }
    return {};
}

std::string DraftBuilder::NameOf(const Object& placed) const {
    const auto pathIn = [&](const auto& templates) -> const std::string* {
        for (const auto& [path, root] : templates) {
            if (root.Get() == &placed) {
                return &path;
            }
        }
        return nullptr;
    };
    // The new templates are asked first, as they are not in the cache until Finish ends. An object
    // that is no template's root goes by its own name.
    const std::string* path = pathIn(newTemplates);
    path = path ? path : pathIn(cache.templates);
    return '"' + Escaped(path ? *path : placed.Name()) + '"';
}

bool DraftBuilder::IsInScene(const Component& component) const {
    // Only the topmost object decides, so components that a template brought into the scene count
    // as well. When a template is loaded by itself there are no scene roots, and the scene's rules
    // pass over all of it.
    return std::ranges::count(sceneRoots, &component.GetTransform().Root().Owner(),
                              [](Ref<Object> root) { return root.Get(); }) > 0;
}

} // namespace Engine
