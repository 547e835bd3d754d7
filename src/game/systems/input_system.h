#pragma once

#include "ecs/system.h"
#include "engine/scene/layers.h"
#include "game/components/raw_input_comp.h"
#include "game/shared/prefab_references.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace VemorGame::Systems {

/// The player's bridge drawing: press on an own generator, drag, release over any generator. The
/// bridge exists, and counts for the player, from the press on.
class InputSystem final : public System {
public:
    static constexpr float InputMargin = 0.2f;       // between a generator's rim and the line
    static constexpr float InputMinDistance = 0.25f; // a shorter move of the pointer draws nothing

    InputSystem();

    void Update() override;

private:
    bool IsDragging() const { return !bridgeEntity.IsNull(); }

    void Press(const Ray& pointer);
    void Drag(const Ray& pointer);
    void Release(const Ray& pointer);
    void DiscardDrag();
    void EndDrag();

    void ExtendPath(const Vec3& target);
    bool IsBlocked(const Ray& step, float stepLength, const Vec3& sample) const;
    Vec3 StartPointTowards(const Vec3& point) const;
    std::optional<Entity> GeneratorUnder(const Ray& pointer) const;

    /// The drawn path, moved onto the two rims and resampled.
    std::vector<Vec3> GetPath(Entity fromGenerator, Entity toGenerator);

    Injected<Filter<RawInputComp>> inputFilter{this};
    Injected<PrefabReferences> prefabReferences{this};
    LayerMask generatorLayerMask;
    Entity bridgeEntity = Entity::Null; // the one being drawn
    std::vector<Vec3> inputPath;        // on the ground; empty between drags
    Entity fromGeneratorEntity;         // the one last pressed on, of whatever side
    std::uint32_t dragPress = 0;        // the pressCount of the last press seen, and so of a drag
};

} // namespace VemorGame::Systems
