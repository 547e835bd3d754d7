/*
 * Turns the pointer into bridges for the player. A press on one of the player's generators creates
 * a bridge entity and the first point of inputPath; dragging extends that path and shows it on the
 * bridge's line. A release over a generator resamples the path and passes entity and route to
 * BridgeSystem, while any other ending destroys the entity. From press to release, bridgeEntity
 * and inputPath must be set and cleared together.
 */
#include "game/systems/input_system.h"

#include "bridge/binding/game_object_entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/line_renderer.h"
#include "game/path/path_math.h"
#include "game/shared/physics_layers.h"
#include "game/systems/bridge_system.h"
#include "game/systems/effects.h"
#include "lib/debug/vem_debug.h"
#include "lib/extensions/list_extensions.h"
#include "lib/math/vec3_math.h"

#include <algorithm>

namespace VemorGame::Systems {
namespace {

constexpr float PointerRadius = 0.25f;
constexpr float PointerReach = 100.0f;
constexpr float SampleSpacing = 0.3f;
constexpr int MinDrawnPoints = 3;

/// None for a pointer at or above the horizon, whose point would be behind the eye or not a
/// number, and for one farther off than the far clip, where nothing is drawn to aim at: a pointer
/// dragged far out of the window can come near the horizon.
std::optional<Vec3> GroundPoint(const Ray& pointer) {
    const Vec3 point = Vec3Math::RayToPointAtY(pointer, 0.0f);
    const float distance = glm::dot(point - pointer.origin, Normalized(pointer.direction));
    // Comparisons with a NaN distance are false, so such a point also ends up as none.
    return distance >= 0.0f && distance <= Camera::Main()->farClip ? std::optional(point)
                                                                   : std::nullopt;
}

bool IsPlayers(Entity generator) {
    return generator.GetComponent<HumanGeneratorComp>().type == HumanInfo::Type::Player;
}

void DrawDebugAids(std::span<const Vec3> path, const Vec3& from, const Vec3& step) {
    constexpr float CrossSize = 0.5f;
    DebugDraw::Current().Line(from, from + step, Colors::Green);
    for (const Vec3& point : path) {
        VemDebug::DrawCross(point, CrossSize, Colors::Red);
    }
}

} // namespace

InputSystem::InputSystem()
    : generatorLayerMask(Layers::Current().Mask({PhysicsLayers::HumanGenerator})) {}

void InputSystem::Update() {
    if (inputFilter->IsEmpty()) {
        return;
    }
    const RawInputComp raw = inputFilter->Get1(0);

    // A release, and any press after it, go unseen while this system is off, so a drag is kept
    // only while the press that began it is held or ends in this frame.
    const bool isDragPressOn =
        raw.pressCount == dragPress && (raw.isFingerDown || raw.isFingerUpThisFrame);
    // This runs before Press, so a new press cannot overwrite the handle of a bridge that is still
    // being drawn and leave that bridge in the level.
    if (IsDragging() && !isDragPressOn) {
        DiscardDrag();
    }

    if (raw.isFingerDownThisFrame) {
        dragPress = raw.pressCount;
        Press(raw.InputRay());
    }
    // Press, drag and release are tested in this order, so a frame that holds more than one of
    // them handles them in sequence. The last stretch is added only while the finger is down.
    if (IsDragging() && raw.isFingerDown) {
        Drag(raw.InputRay());
    }
    if (IsDragging() && raw.isFingerUpThisFrame) {
        Release(raw.InputRay());
    }
}

void InputSystem::Press(const Ray& pointer) {
    const std::optional<Entity> generator = GeneratorUnder(pointer);
    if (!generator) {
        return;
    }
    fromGeneratorEntity = *generator;

    const std::optional<Vec3> ground = GroundPoint(pointer);
    // The entity and the first point are made together, because ExtendPath reads the last point
    // without checking for an empty path.
    if (ground && IsPlayers(fromGeneratorEntity)) {
        bridgeEntity = GameObjectEntity::CreateEntity(*world, prefabReferences->bridgeEntityPrefab,
                                                      Vec3{}, NoRotation);
        inputPath.push_back(StartPointTowards(*ground));
    }
}

void InputSystem::Drag(const Ray& pointer) {
    const std::size_t shownPoints = inputPath.size();
    if (const std::optional<Vec3> ground = GroundPoint(pointer)) {
        ExtendPath(*ground);
    }
    // A start that merely swings round leaves the count at 1, and one point has no segment to
    // draw, so comparing counts is enough.
    if (inputPath.size() != shownPoints) {
        bridgeEntity.GetComponent<BridgeComp>().lineRenderer->points = inputPath;
    }
}

void InputSystem::ExtendPath(const Vec3& target) {
    Vec3 previous = VemLast(inputPath);
    const Vec3 step = target - previous;
    const float stepLength = glm::length(step);
    // At least two samples keep the divisor below from being zero and let the last one reach the
    // target. A step of 1 unit gives three samples, at fractions 0, 0.5 and 1.
    const int samples = std::max(2, static_cast<int>(stepLength / SampleSpacing));

    for (int i = 0; i < samples; ++i) {
        const Vec3 sample =
            Lerp(previous, target, static_cast<float>(i) / static_cast<float>(samples - 1));
        if (IsBlocked({previous, step}, stepLength / static_cast<float>(samples), sample)) {
            if (inputPath.size() > 1) {
                // A path that has left its generator stops short of the obstacle. The next frame
                // tries again from the last point kept.
                break;
            }
            // The start swings round with the pointer. `previous` stays, so that the next casts
            // still begin outside the generator.
            inputPath[0] = StartPointTowards(sample);
            continue;
        }
        // The step is measured from the last stored point, so slow movement is not lost: it adds
        // up over frames until it passes the minimum.
        if (stepLength > InputMinDistance) {
            inputPath.push_back(sample);
        }
        previous = sample;
    }
    DrawDebugAids(inputPath, previous, step);
}

bool InputSystem::IsBlocked(const Ray& step, float stepLength, const Vec3& sample) const {
    const Physics& physics = Physics::Current();
    // The cast finds a generator lying between two samples, and the sphere finds one closer than
    // InputMargin to the sample itself.
    return physics.RayCast(step, stepLength, generatorLayerMask) ||
           physics.CheckSphere(sample, InputMargin, generatorLayerMask);
}

Vec3 InputSystem::StartPointTowards(const Vec3& point) const {
    const Vec3 center = TransformOf(fromGeneratorEntity).Position();
    const float radius = fromGeneratorEntity.GetComponent<HumanGeneratorComp>().radius;
    // The start lies outside the rim by the same margin that IsBlocked tests for.
    return center + Normalized(point - center) * (radius + InputMargin);
}

void InputSystem::Release(const Ray& pointer) {
    const std::optional<Entity> target = GeneratorUnder(pointer);
    std::vector<Vec3> route;
    // The side is checked again because the generator may have been captured during the drag. A
    // failed condition leaves the route empty, so every refusal goes through the one discard
    // below.
    if (target && Count(inputPath) >= MinDrawnPoints && IsPlayers(fromGeneratorEntity)) {
        route = GetPath(fromGeneratorEntity, *target);
    }
    if (Count(route) < BridgePath::MinPoints) {
        DiscardDrag();
        return;
    }

    BridgeSystem::Launch(bridgeEntity, HumanInfo::Type::Player, fromGeneratorEntity, *target,
                         std::move(route));
    Effects::GeneratorScaleEffect(fromGeneratorEntity);
    // The launched bridge now belongs to BridgeSystem, so the drag only forgets its handle, where
    // DiscardDrag destroys the entity first.
    EndDrag();
}

void InputSystem::DiscardDrag() {
    bridgeEntity.Destroy();
    EndDrag();
}

void InputSystem::EndDrag() {
    inputPath.clear();
    bridgeEntity = Entity::Null;
}

std::optional<Entity> InputSystem::GeneratorUnder(const Ray& pointer) const {
    const auto hit =
        Physics::Current().SphereCast(pointer, PointerRadius, PointerReach, generatorLayerMask);
    if (!hit) {
        return std::nullopt;
    }
    // The layer may hold other colliders, such as scenery that an author put there: only a tower
    // answers the pointer.
    const Ref<GameObjectEntity> binding =
        hit->collider->Owner().GetComponentInParent<GameObjectEntity>();
    // The order matters: the binding must exist before its entity is read, and the entity must be
    // alive before it is asked for a component.
    if (!binding || !binding->entity.IsAlive() ||
        !binding->entity.HasComponent<HumanGeneratorComp>()) {
        return std::nullopt;
    }
    return binding->entity;
}

// This edits inputPath itself, moving its first point from the margin onto the source's rim and
// adding one on the target's rim. The path must not be empty, and the caller has to clear it
// afterwards.
std::vector<Vec3> InputSystem::GetPath(Entity fromGenerator, Entity toGenerator) {
    const auto& from = fromGenerator.GetComponent<HumanGeneratorComp>();
    const auto& to = toGenerator.GetComponent<HumanGeneratorComp>();
    Vec3& start = At(inputPath, 0);
    start = from.PointTowards(start, from.radius);
    // push_back may reallocate the vector, so `start` must not be used from here on.
    inputPath.push_back(to.PointTowards(VemLast(inputPath), to.radius));
    return PathMath::Resample(inputPath, BridgePath::PointSpacing);
}

} // namespace VemorGame::Systems
