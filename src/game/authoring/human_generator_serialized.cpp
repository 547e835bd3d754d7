/*
 * Turns a tower set up in the scene into an entity with a HumanGeneratorComp, and builds its pole
 * and flag. OnValidate bounds the sizes and counts the places, which Spend then charges to the
 * budget. TimesPlaced tells how often a template is used and AddComponent does the placing, both
 * through PoleSegment so that they agree.
 */
#include "game/authoring/human_generator_serialized.h"

#include "engine/physics/collider.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/require_between.h"
#include "engine/scene/scene.h"
#include "game/shared/constants.h"
#include "game/shared/physics_layers.h"
#include "lib/debug/vem_debug.h"

#include <fmt/core.h>

namespace VemorGame::SerializedComponents {

using Constants::UnitHeight;
using Constants::UnitRadius;

namespace {

// Tests the layer of the collider's own object, which may lie below the template's root.
bool OnTowersLayer(const Component& collider) {
    return collider.Owner().Layer() == PhysicsLayers::HumanGeneratorLayer;
}

} // namespace

// Reaches the outer edge of the last ring: with 3 rings, the innermost radius plus 4 unit radii to
// that ring's line, and 1 more to the edge.
float HumanGeneratorSerialized::Radius() const {
    const float ringsOutsideTheFirst = static_cast<float>(radius) - 1.0f;
    return CircleFormation::InnermostRingRadius + ringsOutsideTheFirst * 2.0f * UnitRadius +
           UnitRadius;
}

void HumanGeneratorSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("radius", radius);
    fields("maxHeight", maxHeight);
    fields("side", type); // in a file, "type" names the component class
    // Each frame measures the places from the ground, and the conversion stacks the pole and the
    // flag, and gives each of their renderers the side's look.
    fields("groundTransform", groundTransform).NotNull();
    fields("platformTransform", platformTransform);
    fields("colorMeshRenderers", colorMeshRenderers).NotNull().Active(); // whose the tower is
    fields("flagPrefab", flagPrefab).NotNull().HoldingBelow<SkinnedMeshRenderer>().Lasting();
    // A pointer finds a storey by its collider on the towers' layer.
    fields("polePrefabs", polePrefabs)
        .NotNull()
        .HoldingBelow<MeshRenderer>()
        .HoldingBelow<Collider>(&OnTowersLayer, " on the towers' layer")
        .Lasting();
    fields("nHumans", nHumans);
}

void HumanGeneratorSerialized::OnValidate() {
    RequireBetween("radius", radius, 1, MostRings);
    RequireBetween("maxHeight", maxHeight, 1, MostLayers);
    // PoleSegment takes a remainder by this size, so zero must not get through.
    if (polePrefabs.empty()) { // the segments take them in turn
        throw ArgumentError("polePrefabs must hold 1 template or more");
    }
    // Counted after the range checks, so the formation is built from bounded sizes; Spend reads
    // the count later.
    places = Formation().localPositions.size();
    if (nHumans < 0 || static_cast<std::size_t>(nHumans) > places) {
        throw ArgumentError(
            fmt::format("nHumans must lie between 0 and the {} places of the tower", places));
    }
}

void HumanGeneratorSerialized::Spend(SceneBudget& budget) const {
    budget.Spend(ScenePlaces, places);
}

std::optional<std::size_t> HumanGeneratorSerialized::TimesPlaced(Template placed) const {
    std::size_t times = placed == flagPrefab ? 1 : 0;
    // With 5 levels and 2 different templates, the first is placed 3 times and the second twice.
    for (int level = 0; level < maxHeight; ++level) {
        times += PoleSegment(level) == placed ? 1 : 0;
    }
    return times;
}

void HumanGeneratorSerialized::OnDrawGizmos() {
    // Indexed by type, so the order must follow HumanInfo::Type.
    constexpr Color SideColors[] = {Colors::Blue, Colors::Red, Colors::Grey};
    constexpr float AboveTheGround = 0.01f;
    const Color color = At(SideColors, static_cast<int>(type));
    const Vec3 position = GetTransform().Position();
    VemDebug::DrawCircleOnXZ(position + Axis::Up * AboveTheGround, Radius(), color);
    DebugDraw::Current().Line(position, position + Axis::Up * static_cast<float>(maxHeight), color);
}

void HumanGeneratorSerialized::AddComponent(Entity entity, World&) {
    // Must come before the component is filled, as it adds pole renderers to colorMeshRenderers.
    BuildPole();
    // The segments take levels 0 to maxHeight - 1, so the flag goes one level above the last.
    const Ref<Object> flag = Stack(flagPrefab, maxHeight);
    entity.AddComponent<HumanGeneratorComp>() = {
        .pos = GetTransform().Position(),
        .formation = Formation(),
        .type = type,
        .radius = Radius(),
        .nHumans = nHumans,
        .groundTransform = groundTransform,
        .colorMeshRenderers = colorMeshRenderers,
        .flagMeshRenderer = flag->GetComponentInChildren<SkinnedMeshRenderer>(),
    };
}

void HumanGeneratorSerialized::BuildPole() {
    for (int level = 0; level < maxHeight; ++level) {
        const Ref<Object> segment = Stack(PoleSegment(level), level);
        // Every other segment takes the side's look: of 5, those at levels 0, 2 and 4.
        if (level % 2 == 0) {
            colorMeshRenderers.push_back(segment->GetComponentInChildren<MeshRenderer>());
        }
    }
}

Template HumanGeneratorSerialized::PoleSegment(int level) const {
    return polePrefabs[static_cast<std::size_t>(level) % polePrefabs.size()];
}

CircleFormation HumanGeneratorSerialized::Formation() const {
    return CircleFormation(radius, maxHeight, UnitRadius, UnitHeight);
}

Ref<Object> HumanGeneratorSerialized::Stack(Template part, int level) const {
    const Ref<Object> placed = Scene::Current().Instantiate(part, GetTransform());
    // Local to the tower, so level 3 sits 3 unit heights from its base, along the tower's own up
    // axis.
    placed->GetTransform().SetLocalPosition(Axis::Up * (static_cast<float>(level) * UnitHeight));
    return placed;
}

} // namespace VemorGame::SerializedComponents
