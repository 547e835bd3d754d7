/*
 * Creates, copies and destroys objects. A new hierarchy starts as drafts in the object list, gets
 * its fields and pose, and enters the scene through Admit. Destruction takes two steps: components
 * shut down while handles still work, then Bury expires the handles and moves the object to a list
 * that FinishFrame frees. Callbacks may create or destroy objects at nearly any point, so handles
 * are held across them and tested again afterwards.
 */
#include "engine/scene/scene.h"

#include "engine/scene/fields.h"

#include <algorithm>

namespace Engine {

Scene::~Scene() {
    Clear();
}

Ref<Object> Scene::CreateObject(std::string name, Ref<Transform> parent) {
    const Ref<Object> object = CreateDraft(std::move(name), parent);
    Admit({&object, 1});
    return object;
}

Ref<Object> Scene::Instantiate(Template original, Ref<Transform> parent) {
    const Ref<Object> copy = Clone(*original);
    // Relink leaves the local pose alone, so an original at local (1, 0, 0) ends at that same
    // offset in the parent's space. The pose must be final before Admit, which may run callbacks.
    copy->transform.Relink(parent.Get());
    Admit({&copy, 1});
    return copy;
}

Ref<Object> Scene::Instantiate(Template original, const Vec3& position, const Quat& rotation) {
    const Ref<Object> copy = Clone(*original);
    copy->transform.SetPose(position, rotation);
    Admit({&copy, 1});
    return copy;
}

Object& Scene::Clone(const Object& original) {
    CloneMap map;
    Object& copy = CloneStructure(original, nullptr, map);
    // Fields come after the whole structure, because a field may refer to an object or component
    // further on in the hierarchy, whose copy must already be in the map.
    CloneFields(original, copy, map);
    return copy;
}

Object& Scene::CloneStructure(const Object& original, Ref<Transform> parent, CloneMap& map) {
    Object& copy = CreateDraft(original.name, parent);
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.transform.localPosition = original.transform.localPosition;
    copy.transform.localRotation = original.transform.localRotation;
    copy.transform.localScale = original.transform.localScale;
    map.Add(original, copy);
    map.Add(original.transform, copy.transform);

    copy.components.reserve(original.components.size());
    for (const auto& component : original.components) {
        Component& componentCopy = copy.AddComponent(component->Type());
        componentCopy.enabled = component->enabled;
        map.Add(*component, componentCopy);
    }
    for (const Transform* child : original.transform.children) {
        CloneStructure(child->owner, copy.transform, map);
    }
    return copy;
}

// Pairs components and children by index, which relies on CloneStructure having added them in the
// original's order.
void Scene::CloneFields(const Object& original, Object& copy, const CloneMap& map) {
    for (std::size_t i = 0; i < copy.components.size(); ++i) {
        Fields::Of(*copy.components[i]).CopyFrom(Fields::Of(*original.components[i]), map);
    }
    for (std::size_t i = 0; i < copy.transform.children.size(); ++i) {
        CloneFields(original.transform.children[i]->owner, copy.transform.children[i]->owner, map);
    }
}

// Queuing the same object twice destroys it once: the first DestroyNow expires the handle, and the
// second finds it empty.
void Scene::Destroy(Ref<Object> object) {
    doomedObjects.push_back(object);
}

void Scene::Destroy(Ref<Component> component) {
    doomedComponents.push_back(component);
}

void Scene::DestroyNow(Ref<Object> object) {
    if (object) {
        object->ShutDownComponents();
    }
    if (object) { // unless one of its callbacks has done it
        Bury(*object);
    }
}

void Scene::DestroyNow(Ref<Component> component) {
    if (component) {
        component->ShutDown();
    }
    // Tested again, because ShutDown may run a callback that destroys this component, which
    // empties the handle.
    if (component) {
        auto& siblings = component->owner->components;
        const auto place =
            std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
        component->ExpireHandles();
        // Moving the pointer keeps the component's memory until FinishFrame, so a component may
        // destroy itself from its own callback.
        buriedComponents.push_back(std::move(*place));
        siblings.erase(place);
    }
}

void Scene::Bury(Object& object) {
    object.transform.Relink(nullptr);
    // The list is taken out first, because each child's Relink erases it from its parent's
    // children and would otherwise change the list under this loop.
    for (Transform* child : std::exchange(object.transform.children, {})) {
        Bury(child->owner);
    }
    for (const auto& component : object.components) {
        component->ExpireHandles();
    }
    object.transform.ExpireHandles();
    object.ExpireHandles();
    object.inScene = object.active = false;
    // Splicing moves the list node and not the object, so plain references to it stay good until
    // FinishFrame.
    buriedObjects.splice(buriedObjects.end(), objects, object.place);
}

void Scene::KeepAcrossLoads(Object& object) {
    if (object.transform.parent) {
        KeepAcrossLoads(object.transform.parent->owner);
    } else {
        // Only the root carries the flag, as Unload looks at nothing but roots.
        object.keptAcrossLoads = true;
    }
}

std::vector<Ref<Object>> Scene::Roots() {
    std::vector<Ref<Object>> roots;
    for (Object& object : objects) {
        if (object.inScene && !object.transform.parent) {
            roots.push_back(object);
        }
    }
    return roots;
}

Object& Scene::CreateDraft(std::string name, Ref<Transform> parent) {
    Object& object = objects.emplace_back(Object::Key{}, std::move(name));
    // Lets Bury move the object between lists without a search. List iterators stay valid while
    // other objects come and go.
    object.place = std::prev(objects.end());
    object.transform.Relink(parent.Get());
    return object;
}

// Marks all roots before the first RefreshComponents, so that code run from there finds the
// hierarchies admitted with it already in the scene. Then it passes over all roots with false
// before any gets true, skipping a root that was destroyed meanwhile.
void Scene::Admit(std::span<const Ref<Object>> roots) {
    for (Ref<Object> root : roots) {
        MarkInScene(*root);
        root->UpdateActiveFlags();
    }
    for (const bool behaviours : {false, true}) {
        for (Ref<Object> root : roots) {
            if (root) {
                root->RefreshComponents(behaviours);
            }
        }
    }
}

void Scene::MarkInScene(Object& object) {
    object.inScene = true;
    for (Transform* child : object.transform.children) {
        MarkInScene(child->owner);
    }
}

// Shuts doomed roots down in rounds until one round runs no callbacks, and only then buries them,
// so that callbacks can still reach other doomed objects. If a callback of root A makes root B,
// the next round shuts B down too.
template <class Predicate>
void Scene::DestroyRoots(const Predicate& isDoomed) {
    // Destroy callbacks may make new objects, which must go the same way.
    for (bool ranCallbacks = true; std::exchange(ranCallbacks, false);) {
        for (Ref<Object> root : Roots()) {
            ranCallbacks |= root && isDoomed(*root) && root->ShutDownComponents();
        }
    }
    for (Ref<Object> root : Roots()) {
        if (isDoomed(*root)) {
            Bury(*root);
        }
    }
}

void Scene::Unload() {
    DestroyRoots([](const Object& root) { return !root.keptAcrossLoads; });
}

void Scene::Clear() {
    DestroyRoots([](const Object&) { return true; });
    // Roots passes over drafts, so they are still in the list here. Each Bury takes at least the
    // front object out, which ends the loop.
    while (!objects.empty()) {
        Bury(objects.front());
    }
    FinishFrame();
}

void Scene::DrawGizmos() {
    // FindAll returns a list of its own, so callbacks may add or destroy components during the
    // loop; each handle is tested when its turn comes.
    for (Ref<Component> component : FindAll<Component>()) {
        if (component && component->IsLive()) {
            component->Guard([&] { component->OnDrawGizmos(); });
        }
    }
}

void Scene::FinishFrame() {
    // By index and in rounds: destroy callbacks may doom more.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (std::size_t i = 0; i < doomedComponents.size(); ++i) {
            // DestroyNow takes the handle by value, so it stays good when a callback dooms more
            // and the vector reallocates.
            DestroyNow(doomedComponents[i]);
        }
        doomedComponents.clear();
        for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
            DestroyNow(doomedObjects[i]);
        }
        doomedObjects.clear();
    }
    // Routines go first: destroying a coroutine destroys its locals, whose destructors may still
    // touch buried objects. Single components go next, while their buried owners still exist.
    scheduler.SweepRoutines();
    buriedComponents.clear();
    buriedObjects.clear();
}

} // namespace Engine
