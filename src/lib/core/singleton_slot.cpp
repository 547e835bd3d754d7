/*
 * Finds, loads or creates the one instance of a component class, trying the ways its attribute
 * lists in order until one works. Each way sets the shared `instance` and returns an empty text,
 * or returns the reason it failed. Touch brings an instance about on demand, while Claim gives the
 * slot to a component that already exists. Both finish a success with ApplyLifetime, which needs
 * `instance` to be set.
 */
#include "lib/core/singleton_slot.h"

#include "engine/assets/asset_store.h"
#include "engine/core/escaped.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <new>

namespace VemorLib::Core {
namespace {

// Turns a failed allocation into a null handle, which the callers report as text. Any other
// exception passes through.
template <class T>
Ref<T> NullIfOutOfMemory(const auto& make) {
    try {
        return make();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

SingletonSlot::SingletonSlot(const ComponentType& type, Matcher isOfClass,
                             const EngineSingletonAttribute* attribute)
    : type(type), isOfClass(isOfClass), attribute(attribute), name(TypeName(type.info)) {}

void SingletonSlot::Touch() {
    if (instance) {
        return;
    }
    // Has to come before the list of kinds is read through the pointer.
    if (!attribute) {
        Log::Error("Cannot find EngineSingleton attribute on " + name);
        return;
    }
    const auto& kinds = attribute->singletonTypePriority;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // With three kinds, failures at 0 and 1 stay silent and only index 2 warns, as 2 + 1 == 3.
        // An empty list makes nothing and logs nothing.
        if (TryGenerateInstance(kinds[i], /*warn=*/i + 1 == kinds.size())) {
            return;
        }
    }
}

// The newcomer has to be of the slot's class, since ApplyLifetime dereferences what FindOn returns
// for its object. A component that already is the instance may claim again and keeps its place.
bool SingletonSlot::Claim(Component& newcomer) {
    if (instance && instance.Get() != &newcomer) {
        Scene::Current().Destroy(newcomer.Owner());
        return false;
    }
    instance = FindOn(newcomer.Owner());
    ApplyLifetime();
    return true;
}

bool SingletonSlot::TryGenerateInstance(EngineSingletonAttribute::Type kind, bool warn) {
    using enum EngineSingletonAttribute::Type;
    // Every kind other than the first two ends up creating a new object.
    const Failure failure = kind == ExistsInScene         ? FindInScene()
                            : kind == LoadedFromResources ? LoadFromResources()
                                                          : CreateOnNewObject();
    if (failure.empty()) {
        ApplyLifetime();
    } else if (warn) {
        Log::Error(failure);
    }
    return failure.empty();
}

SingletonSlot::Failure SingletonSlot::FindInScene() {
    // The first match wins; further ones are left alone in the scene.
    for (const Ref<Component> component : Scene::Current().FindAll<Component>()) {
        if (isOfClass(*component)) {
            instance = component;
            return {};
        }
    }
    return fmt::format("Cannot find an object with a {} .  Please add one to the scene.", name);
}

SingletonSlot::Failure SingletonSlot::LoadFromResources() {
    const std::string& path = attribute->resourcesLoadPath;
    if (path.empty()) {
        return "EngineSingletonAttribute.resourcesLoadPath is not a valid Resources location in " +
               name;
    }
    const Template prefab = AssetStore::Current().FindResource(path);
    // Looking for the component on the prefab itself keeps a useless copy from being put into the
    // scene.
    if (!prefab || !FindOn(*prefab)) {
        return fmt::format("Failed to load prefab with {} component attached to it from folder "
                           "Resources/{}.  Please add a prefab with the component to that "
                           "location, or update the location.",
                           name, path);
    }
    const auto copy =
        NullIfOutOfMemory<Object>([&] { return Scene::Current().Instantiate(prefab); });
    // A copy that could not be made and a copy without the component both end in the same message.
    instance = copy ? FindOn(*copy) : nullptr;
    if (!instance) {
        return fmt::format("Failed to create instance of prefab {} with component {}.  Please "
                           "check your memory constraints",
                           Escaped(prefab->Name()), name);
    }
    return {};
}

SingletonSlot::Failure SingletonSlot::CreateOnNewObject() {
    Scene& scene = Scene::Current();
    const auto object =
        NullIfOutOfMemory<Object>([&] { return scene.CreateObject(name + " Singleton"); });
    if (!object) {
        return fmt::format("Failed to create gameobject for instance of {}.  Please check your "
                           "memory constraints.",
                           name);
    }
    instance = NullIfOutOfMemory<Component>([&] { return &object->AddComponent(type); });
    if (!instance) {
        // Takes back the object made above, so that a failed attempt leaves no empty one in the
        // scene.
        scene.Destroy(object);
        return fmt::format("Failed to add component of {}to new gameobject.  Please check your "
                           "memory constraints.",
                           name);
    }
    return {};
}

Ref<Component> SingletonSlot::FindOn(const Object& object) const {
    for (const auto& component : object.Components()) {
        if (isOfClass(*component)) {
            return *component;
        }
    }
    return nullptr;
}

// A class without an attribute gets here only through Claim, as Touch returns early for it. Its
// object is then not marked to outlive a scene load.
void SingletonSlot::ApplyLifetime() const {
    if (attribute && !attribute->destroyOnLoad) {
        Scene::Current().KeepAcrossLoads(instance->Owner());
    }
}

} // namespace VemorLib::Core
