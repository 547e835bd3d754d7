#pragma once

#include "engine/core/service.h"
#include "engine/math/vector.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Object;

/// Finds paths over the scene's walkable ground.
class Navigation : public Service<Navigation> {
public:
    static constexpr int AllAreas = -1;
    static constexpr float SnapDistance = 1.5f;

    Navigation();
    ~Navigation();

    /// Replaces the mesh with one made from the NavArea and NavObstacle components in these
    /// hierarchies, active or not. Later changes to them have no effect.
    void Bake(std::span<const Ref<Object>> roots);

    /// The corners of the shortest path, both ends included, each at the height of its area. An end
    /// that lies off the mesh moves onto it, by up to SnapDistance. Empty when there is no complete
    /// path.
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to, int areaMask = AllAreas) const;

private:
    struct Baked;

    std::unique_ptr<Baked> baked; // null in a scene without walkable ground
};

} // namespace Engine
