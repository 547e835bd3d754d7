#pragma once

#include "engine/scene/scene.h"
#include "lib/extensions/list_extensions.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace VemorLib::DataStructures {

/// Reuses copies of a template, handed out as their component T. It never destroys them.
template <class T>
class MonoPool {
public:
    /// Starts with one inactive copy.
    MonoPool(Template prefab, Ref<Transform> container) : prefab(prefab), container(container) {
        ReleaseView(GetView());
    }

    /// The view that was released last, or else a new one. It is active.
    Ref<T> GetView() {
        const Ref<T> view = availableCubeViews.empty() ? MakeView() : TakeAvailableView();
        unavailableCubeViews.push_back(view);
        ObjectOf(view).SetActive(true);
        return view;
    }

    /// Deactivates the view and puts it back under the container. Once for each GetView.
    void ReleaseView(Ref<T> view) {
        ObjectOf(view).SetActive(false);
        ObjectOf(view).GetTransform().SetParent(container, Transform::Keep::LocalPose);
        std::erase(unavailableCubeViews, view);
        availableCubeViews.push_back(view);
    }

    /// Takes back every view, but leaves each under the parent that it has.
    void ResetViews() {
        // A copy, because a view's disable callback may use the pool.
        for (const Ref<T> view : VemCopy(unavailableCubeViews)) {
            ObjectOf(view).SetActive(false);
            if (std::erase(unavailableCubeViews, view) > 0) {
                availableCubeViews.push_back(view);
            }
        }
    }

private:
    static constexpr bool IsOfObjects = std::is_same_v<T, Object>;

    static Object& ObjectOf(Ref<T> view) {
        if constexpr (IsOfObjects) {
            return *view;
        } else {
            return view->Owner();
        }
    }

    Ref<T> MakeView() const {
        const Ref<Object> copy = Scene::Current().Instantiate(prefab, container);
        if constexpr (IsOfObjects) {
            return copy;
        } else {
            return copy->GetComponent<T>();
        }
    }

    Ref<T> TakeAvailableView() {
        const Ref<T> view = VemLast(availableCubeViews);
        VemRemoveLast(availableCubeViews);
        return view;
    }

    Template prefab;
    Ref<Transform> container;
    std::vector<Ref<T>> availableCubeViews;
    std::vector<Ref<T>> unavailableCubeViews;
};

/// Hands out the copies themselves.
using GameObjectPool = MonoPool<Object>;

} // namespace VemorLib::DataStructures
