/*
 * Keeps one gate at a time moving through its rise, wait and sink, and clones the walkers that
 * enter a gate. RevealComp carries the turn: adding it takes the gate out of multiplierFilter, and
 * removing it lets Update pick again. The room for new humans is worked out once per Update and
 * then shared by the gates entered in it.
 */
#include "game/systems/multiplication_system.h"

#include "bridge/binding/game_object_entity.h"
#include "engine/core/frame_time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "game/components/human_comp.h"
#include "game/components/path_follower_comp.h"
#include "game/shared/constants.h"
#include "game/systems/effects.h"
#include "lib/extensions/transform_extensions.h"
#include "tween/tween_comp.h"

#include <algorithm>

namespace VemorGame::Systems {
namespace {

// Seconds.
constexpr float RiseDuration = 1.0f;
constexpr float UpDuration = 10.0f;
constexpr float SinkDuration = 1.0f;
constexpr float PunchDuration = 0.2f;
constexpr float CopyGrowDuration = 0.25f;

/// False once the gate has sunk again.
bool AdvanceReveal(MultiplicationSystem::RevealComp& reveal, Transform& gate) {
    constexpr float Up = MultiplicationSystem::SurfacedY;
    constexpr float Down = MultiplicationSystem::SubmergedY;
    // The first timer that is not done gets the frame's time: 1 s up, 10 s still, 1 s down. What
    // is left of a frame when a timer finishes is not handed to the next one.
    if (!reveal.surfacedTimer.Done()) {
        reveal.surfacedTimer.Update(Time::Delta());
        const float risen = Easing::BounceInOut(reveal.surfacedTimer.NormalizedTime());
        VemSetY(gate, Lerp(Down, Up, risen));
    } else if (!reveal.waitTimer.Done()) {
        reveal.waitTimer.Update(Time::Delta());
    } else if (!reveal.submergeTimer.Done()) {
        reveal.submergeTimer.Update(Time::Delta());
        const float sunk = Easing::SmoothStart2(reveal.submergeTimer.NormalizedTime());
        VemSetY(gate, Lerp(Up, Down, sunk));
    } else {
        // Reached only in the frame after the last timer finished, so the gate has had its lowest
        // position set before RevealComp goes.
        return false;
    }
    return true;
}

/// Null unless the collider belongs to a human that is on a bridge.
Entity WalkerOf(Ref<Collider> collider) {
    const Ref<GameObjectEntity> binding =
        collider ? collider->Owner().GetComponent<GameObjectEntity>() : nullptr;
    // The tests stop at the first that fails. A human that has arrived has no PathFollowerComp any
    // more, and so gets no copies.
    const bool isWalking =
        binding && binding->entity.IsAlive() && binding->entity.HasComponent<PathFollowerComp>();
    return isWalking ? binding->entity : Entity::Null;
}

} // namespace

void MultiplicationSystem::Awake() {
    // The rise starts from SubmergedY, so the gates have to wait there.
    for (int i : *multiplierFilter) {
        VemSetY(*multiplierFilter->Get2(i).transform, SubmergedY);
    }
}

void MultiplicationSystem::Update() {
    // Without a gate to pick, the random row would point at nothing.
    if (revealedFilter->IsEmpty() && !multiplierFilter->IsEmpty()) {
        RevealAGate();
    }
    for (int i : *revealedFilter) {
        if (!AdvanceReveal(revealedFilter->Get3(i), *revealedFilter->Get2(i).transform)) {
            revealedFilter->GetEntity(i).RemoveComponent<RevealComp>();
        }
    }
    // Never below zero: with 5,003 humans a room of -3 would make the number of copies negative,
    // and subtracting that would raise the room again.
    int room = std::max(0, MostHumans - humanFilter->NumberOfEntities());
    for (int i : *enteredMultiplier) {
        CloneEnteredWalkers(enteredMultiplier->GetEntity(i), enteredMultiplier->Get1(i).multiplier,
                            enteredMultiplier->Get2(i), room);
    }
}

void MultiplicationSystem::RevealAGate() {
    const int row = Random::Range(0, multiplierFilter->NumberOfEntities());
    multiplierFilter->GetEntity(row).AddComponent<RevealComp>() = {
        Timer(RiseDuration), Timer(UpDuration), Timer(SinkDuration)};
}

void MultiplicationSystem::CloneEnteredWalkers(Entity gate, int multiplier,
                                               const TriggerEnteredEventComp& entered, int& room) {
    // A gate whose tween still runs is left to finish it, so a crowd coming in over several frames
    // does not restart the punch.
    if (!gate.HasComponent<TweenComp>()) {
        Effects::ScaleFrom(gate, Effects::PunchScale, PunchDuration, Easing::SmoothStop2);
    }
    const int gateHash = gate.GetHashCode();
    for (Ref<Collider> collider : entered.colliders) {
        const Entity walker = WalkerOf(collider);
        if (!walker.IsNull() && walker.AddComponent<MultipliedMarkComp>().Mark(gateHash)) {
            // With a multiplier of 3 and 4,998 humans, the room is 2: this walker gets two copies
            // and the next one none.
            const int copies = std::min(multiplier, room);
            Clone(walker, copies, gateHash);
            room -= copies;
        }
    }
}

void MultiplicationSystem::Clone(Entity walker, int copies, int gateHash) {
    const HumanInfo& side = prefabReferences->Side(walker.GetComponent<HumanComp>().type);
    const Transform& pose = TransformOf(walker);
    // By value: the copies' own components may move the pool.
    const PathFollowerComp follower = walker.GetComponent<PathFollowerComp>();

    // Storey 0 is the walker itself. The first copy stands one UnitHeight above it, the second
    // two, and adding the same lift to the follower's offset keeps each at that height as it walks
    // on from the walker's point of the path.
    for (int storey = 1; storey <= copies; ++storey) {
        const Vec3 lift = Axis::Up * (static_cast<float>(storey) * Constants::UnitHeight);
        const Entity copy = GameObjectEntity::CreateEntity(*world, side.humanEntityPrefab,
                                                           pose.Position() + lift, pose.Rotation());
        Effects::ScaleFrom(copy, 0.0f, CopyGrowDuration, Easing::SmoothStart2);
        (copy.AddComponent<PathFollowerComp>() = follower).offset += lift;
        // The copy appears where the walker is, in the gate, so it carries the gate's mark as the
        // walker does.
        copy.AddComponent<MultipliedMarkComp>().Mark(gateHash);
    }
}

} // namespace VemorGame::Systems
