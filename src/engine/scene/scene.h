#pragma once

#include "engine/core/service.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace Engine {

class CloneMap;

/// Owns every object. A destroyed object's handles expire at once, but its memory lasts to the
/// end of the frame, so a callback may destroy the very object that it runs on.
class Scene : public Service<Scene> {
public:
    ~Scene();

    /// An empty, active object at its parent's origin.
    Ref<Object> CreateObject(std::string name = "New Object", Ref<Transform> parent = nullptr);

    /// Copies an object and its descendants, keeping the local pose. References to anything inside
    /// the original point into the copy. An active copy is created before this returns.
    Ref<Object> Instantiate(Template original, Ref<Transform> parent = nullptr);
    /// The same without a parent, at a world pose.
    Ref<Object> Instantiate(Template original, const Vec3& position, const Quat& rotation);

    // These wait for the end of the frame. Like DestroyNow, they ignore null and expired handles.
    void Destroy(Ref<Object> object);
    void Destroy(Ref<Component> component);

    void DestroyNow(Ref<Object> object);
    void DestroyNow(Ref<Component> component);

    /// Lets the hierarchy that `object` belongs to survive Unload.
    void KeepAcrossLoads(Object& object);

    /// The components of all active objects, oldest object first.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        for (const Object& object : objects) {
            if (object.IsActive()) {
                object.CollectOwn(found);
            }
        }
        return found;
    }

    /// The first of FindAll, or null.
    template <class T>
    Ref<T> FindFirst() const {
        const std::vector<Ref<T>> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// The scene's objects without a parent, active or not, oldest first.
    std::vector<Ref<Object>> Roots();

    /// An object that is not in the scene yet: inactive, without callbacks, and untouched by
    /// Unload. Loaders build hierarchies from drafts; a template stays one for good.
    Object& CreateDraft(std::string name, Ref<Transform> parent = nullptr);
    /// Brings hierarchies of drafts into the scene together.
    void Admit(std::span<const Ref<Object>> roots);

    /// Destroys all that is not kept across loads. No handle expires before the last destroy
    /// callback has run.
    void Unload();
    /// Destroys and frees everything, drafts too. Not from inside a callback.
    void Clear();

    Scheduler& GetScheduler() { return scheduler; }
    void DrawGizmos();
    /// Carries out the waiting destructions and frees their memory. Not from inside a callback.
    void FinishFrame();

private:
    Object& Clone(const Object& original);
    Object& CloneStructure(const Object& original, Ref<Transform> parent, CloneMap& map);
    static void CloneFields(const Object& original, Object& copy, const CloneMap& map);
    static void MarkInScene(Object& object);

    template <class Predicate>
    void DestroyRoots(const Predicate& isDoomed);
    void Bury(Object& object);

    std::list<Object> objects; // drafts included
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::list<Object> buriedObjects;
    std::vector<std::unique_ptr<Component>> buriedComponents;
    Scheduler scheduler;
};

} // namespace Engine
