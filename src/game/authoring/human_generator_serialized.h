#pragma once

#include "bridge/binding/serialized_component.h"
#include "engine/scene/scene_budget.h"
#include "game/components/human_generator_comp.h"

namespace VemorGame::SerializedComponents {

/// A tower. Its conversion stacks the pole and puts the flag on top.
class HumanGeneratorSerialized final : public SerializedComponent {
public:
    /// Far more rings and layers than any screen shows. More would take the memory of the machine.
    static constexpr int MostRings = 50;
    static constexpr int MostLayers = 50;
    /// Of all towers of a scene. Each may come to hold a human, at about 1.3 KB.
    static constexpr SceneCost ScenePlaces{"places of towers", 100'000};

    int radius = 1;    // rings of humans
    int maxHeight = 1; // layers of humans, and pole segments
    HumanInfo::Type type = HumanInfo::Type::Player;
    Ref<Transform> groundTransform;
    Ref<Transform> platformTransform;
    std::vector<Ref<MeshRenderer>> colorMeshRenderers; // parts that show the owner
    Template flagPrefab;
    std::vector<Template> polePrefabs; // used in turn; every second segment shows the owner
    int nHumans = 0;

    /// In world units: to the outer edge of the outermost ring.
    float Radius() const;

    void Describe(Fields& fields) override;
    void OnValidate() override;
    void Spend(SceneBudget& budget) const override;
    /// The flag once, and each of the poles for the segments that take it.
    std::optional<std::size_t> TimesPlaced(Template placed) const override;
    void OnDrawGizmos() override;
    void AddComponent(Entity entity, World& world) override;

private:
    void BuildPole();
    Template PoleSegment(int level) const;
    CircleFormation Formation() const;
    Ref<Object> Stack(Template part, int level) const;

    std::size_t places = 0; // of the formation, as validated
};

} // namespace VemorGame::SerializedComponents
