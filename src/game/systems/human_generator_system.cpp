/*
 * Fills the generators with humans and keeps them in formation. A human's index in the generator's
 * list is also its slot in the formation, and both placing and moving rely on that. Awake paints
 * each generator and places its first humans at full size; later ones come from Breed and grow
 * from nothing.
 */
#include "game/systems/human_generator_system.h"

#include "bridge/binding/game_object_entity.h"
#include "engine/core/frame_time.h"
#include "game/systems/effects.h"
#include "lib/extensions/transform_extensions.h"

namespace VemorGame::Systems {
namespace {

constexpr float GrowDuration = 0.25f; // seconds
constexpr Vec3 FacingThePlayer{0.0f, 180.0f, 0.0f};

void MoveToSlots(const HumanGeneratorComp& generator, float step) {
    const Vec3 ground = generator.groundTransform->Position();
    // The list must not outgrow the formation, since slots are indexed here without a check.
    for (std::size_t slot = 0; slot < generator.humans.size(); ++slot) {
        Transform& human = TransformOf(generator.humans[slot]);
        VemMoveTowards(human, ground + generator.formation.localPositions[slot], step);
    }
}

} // namespace

void HumanGeneratorSystem::Awake() {
    for (int i : *humanGeneratorFilter) {
        HumanGeneratorComp& generator = humanGeneratorFilter->Get1(i);
        generator.Paint(prefabReferences->Side(generator.type));
        for (int placed = 0; placed < generator.nHumans; ++placed) {
            AddHuman(generator);
        }
    }
}

void HumanGeneratorSystem::Update() {
    generatorTimer += Time::Delta();
    if (generatorTimer > Constants::GenerationInterval) {
        // The remainder is kept, so a late frame does not delay the breedings after it. At most
        // one breeding happens in a frame.
        generatorTimer -= Constants::GenerationInterval;
        Breed();
    }
    for (int i : *humanGeneratorFilter) {
        MoveToSlots(humanGeneratorFilter->Get1(i), Time::Delta() * MovementSpeed);
    }
}

void HumanGeneratorSystem::Breed() {
    for (int i : *humanGeneratorFilter) {
        HumanGeneratorComp& generator = humanGeneratorFilter->Get1(i);
        if (generator.HasRoom()) {
            Effects::ScaleFrom(AddHuman(generator), 0.0f, GrowDuration, Easing::BounceInOut);
        }
    }
}

Entity HumanGeneratorSystem::AddHuman(HumanGeneratorComp& generator) {
    // The count before push_back is the index that the new human will get: with four standing, it
    // takes slot 4.
    const Vec3 slot = generator.groundTransform->Position() +
                      At(generator.formation.localPositions, Count(generator.humans));
    // The side is read at each birth, so a generator that has changed hands breeds for its present
    // owner.
    const Entity human = GameObjectEntity::CreateEntity(
        *world, prefabReferences->Side(generator.type).humanEntityPrefab);
    TransformOf(human).SetPose(slot, Euler(FacingThePlayer));
    generator.humans.push_back(human);
    return human;
}

} // namespace VemorGame::Systems
