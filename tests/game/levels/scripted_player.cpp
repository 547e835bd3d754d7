/*
 * Plays a level through pointer events, alternating between looking and dragging. When its wait
 * runs out, it takes a snapshot of the towers, the humans on their way and any raised gate, then
 * weighs a stroke from each of its own towers to every other one. The best stroke is followed over
 * later frames, one event a frame, until the release starts the next wait. The snapshot is not
 * refreshed during a drag, so a move is judged entirely on what was seen before the press.
 */
#include "game/levels/scripted_player.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/components/bridge_comps.h"
#include "game/components/human_comp.h"
#include "game/components/path_follower_comp.h"
#include "game/harness/game_test.h"
#include "game/path/path_math.h"
#include "game/shared/constants.h"
#include "game/systems/multiplication_system.h"

#include <algorithm>
#include <utility>

namespace VemorGame {
namespace {

constexpr float BirthRate = 1.0f / Constants::GenerationInterval;
constexpr float GlanceSeconds = 0.25f;  // between looks while there is nothing to do
constexpr float LaunchSeconds = 1.0f;   // for the bridge to grow and the first humans to board
constexpr float SafeLead = 2.0f;        // humans to spare in a capture
constexpr float TowerBerth = 0.6f;      // a stroke bends if it comes this near to a rim
constexpr float GateTurnTrusted = 0.7f; // later in its stay, a gate may sink before they reach it

// The kinds of move, best first. Within a kind, the cheaper and the quicker is worth more.
constexpr float CaptureWorth = 3000.0f;
constexpr float JointAttackWorth = 2000.0f;
constexpr float OverflowWorth = 1000.0f;
constexpr float EnemyTowerBonus = 10.0f;
constexpr float CostOfASecond = 6.0f;

void Post(PointerEvent::Action action, const Vec3& place) {
    Input::Current().Post(
        PointerEvent{action, Camera::Main()->WorldToScreenPoint(place), MouseFingerId});
}

} // namespace

float ScriptedPlayer::Tower::HumansAfter(float seconds) const {
    return std::min(capacity, humans + BirthRate * seconds);
}

float ScriptedPlayer::Tower::Shortfall(float seconds) const {
    if (IsOwn()) {
        return foesComing - humans - friendsComing - SafeLead;
    }
    // Foes reinforce an enemy tower but fight the humans of a neutral one, and whoever is left
    // must still be beaten. A neutral tower with 10 humans by then and 14 foes coming leaves 4, so
    // with the lead of 2 and no friends coming the shortfall is 6.
    const float foes = side == Side::Enemy ? foesComing : -foesComing;
    return std::abs(HumansAfter(seconds) + foes) + SafeLead - friendsComing;
}

void ScriptedPlayer::Act(float delta) {
    if (!stroke.empty()) {
        Drag(delta);
        return;
    }
    lookLeft -= delta;
    if (lookLeft > 0.0f) {
        return;
    }
    Look();
    stroke = ChooseStroke();
    if (stroke.empty()) {
        lookLeft = GlanceSeconds;
    } else {
        // The walker starts at the first corner, where the press lands; the moves begin with the
        // next frame.
        finger = PathMath::GetStartWalker(stroke);
        Post(PointerEvent::Action::Down, stroke.front());
    }
}

void ScriptedPlayer::Drag(float delta) {
    if (PathMath::Walk(stroke, finger, DragSpeed * delta)) {
        Post(PointerEvent::Action::Up, stroke.back());
        // An empty stroke is what sends Act back to waiting and looking.
        stroke.clear();
        lookLeft = LookSeconds;
    } else {
        Post(PointerEvent::Action::Move, finger.currentPosition);
    }
}

void ScriptedPlayer::Look() {
    towers.clear();
    for (Entity entity : EntitiesWith<HumanGeneratorComp>()) {
        const auto& tower = entity.GetComponent<HumanGeneratorComp>();
        towers.push_back({entity, tower.pos, tower.radius, tower.type,
                          static_cast<float>(tower.humans.size()),
                          static_cast<float>(tower.formation.localPositions.size())});
    }
    // Must follow the loop above, since it looks up the towers by entity and adds to their counts.
    CountCrossings();

    // Cleared on each look, so that a gate that has sunk since is not used. If several qualify,
    // the last one found is kept.
    raisedGate.reset();
    for (Entity entity : EntitiesWith<MultiplicationSystem::RevealComp>()) {
        const Timer& stay = entity.GetComponent<MultiplicationSystem::RevealComp>().waitTimer;
        if (stay.NormalizedTime() < GateTurnTrusted) {
            raisedGate = {
                Flattened(entity.GetComponent<TransformComp>().transform->Position()),
                static_cast<float>(entity.GetComponent<MultiplicationComp>().multiplier + 1)};
        }
    }
}

void ScriptedPlayer::CountCrossings() {
    const auto expect = [this](Entity target, Side side, float humans) {
        Tower& tower = TowerOf(target);
        (side == Side::Player ? tower.friendsComing : tower.foesComing) += humans;
    };
    for (Entity walker : EntitiesWith<PathFollowerComp>()) {
        expect(walker.GetComponent<PathFollowerComp>().targetGenerator,
               walker.GetComponent<HumanComp>().type, 1.0f);
    }
    // While a bridge grows, everyone in its source tower is counted as already on the way. The
    // exchange empties the source in the same step, so 12 humans there become 12 coming to the
    // target and are not counted twice.
    for (Entity growing : EntitiesWith<BridgeGeneratorComp>()) {
        const auto& bridge = growing.GetComponent<BridgeComp>();
        expect(bridge.toGenerator, bridge.humanType,
               std::exchange(TowerOf(bridge.fromGenerator).humans, 0.0f));
    }
}

ScriptedPlayer::Tower& ScriptedPlayer::TowerOf(Entity entity) {
    // The entity must be among the towers of the latest look, as the result of the search is
    // dereferenced directly.
    return *std::ranges::find(towers, entity, &Tower::entity);
}

std::vector<Vec3> ScriptedPlayer::ChooseStroke() const {
    // Worth starts at 0 and must be beaten strictly, so a move that fits no kind is never chosen,
    // and the stroke stays empty when nothing is worth doing. The first of equal moves wins.
    Move best;
    const auto consider = [&best](Move move) {
        if (move.worth > best.worth) {
            best = std::move(move);
        }
    };
    for (const Tower& from : towers) {
        for (const Tower& to : towers) {
            if (from.IsOwn() && &from != &to) {
                consider(Weigh(from, to, std::nullopt));
                if (raisedGate) {
                    consider(Weigh(from, to, raisedGate));
                }
            }
        }
    }
    return best.stroke;
}

ScriptedPlayer::Move ScriptedPlayer::Weigh(const Tower& from, const Tower& to,
                                           const std::optional<Gate>& through) const {
    Move move{{from.place}};
    if (through) {
        Extend(move.stroke, through->place);
    }
    Extend(move.stroke, to.place);

    const float length = PathMath::GetLength(move.stroke);
    // Time until the humans arrive: the drag itself, the launch, then the walk over the same
    // length. A stroke 50 long takes 2 seconds to draw.
    const float seconds = length / DragSpeed + LaunchSeconds + length / Constants::Speed;
    const float gain = through ? through->gain : 1.0f;
    // The source goes on filling while the finger is still moving, so the births of the drag are
    // included.
    const float sent = from.HumansAfter(length / DragSpeed);
    const float shortfall = to.Shortfall(seconds);
    const float merit = (to.side == Side::Enemy ? EnemyTowerBonus : 0.0f) -
                        CostOfASecond * seconds - shortfall / gain;

    const bool isContested = shortfall > 0.0f;
    // Exact comparison works here because HumansAfter returns the capacity itself once it is
    // reached.
    const bool isFull = sent == from.capacity;
    // Sending 12 through a gate with a gain of 2 against a shortfall of 20 gives 24, enough to
    // capture, and the 4 to spare add 2 to the worth.
    if (isContested && sent * gain > shortfall) {
        move.worth = CaptureWorth + merit + std::min(sent * gain - shortfall, to.capacity) / 2.0f;
    } else if (isContested && (sent + Support(from)) * gain > shortfall + BirthRate * seconds) {
        move.worth = JointAttackWorth + merit + sent * gain;
    } else if (isFull && to.IsOwn() && to.capacity > from.capacity) {
        // A full tower pours into a larger one of its own only if everyone sent fits. With room
        // for 10, sending 10 is worth 1010 without a gate, while sending 11 is worth 0.
        const float room = to.capacity - to.HumansAfter(seconds) - to.friendsComing;
        move.worth = room >= sent ? OverflowWorth + std::min(room, sent * gain) : 0.0f;
    } else if (isFull && to.side == Side::Enemy && isContested) {
        move.worth = OverflowWorth + merit + sent * gain;
    }
    return move;
}

float ScriptedPlayer::Support(const Tower& from) const {
    float strongest = 0.0f;
    float second = 0.0f;
    for (const Tower& tower : towers) {
        if (tower.IsOwn() && &tower != &from) {
            // The runner-up is updated first, while strongest still holds the old leader. Towers
            // of 5, 9 and 7 give a runner-up of 0, 5 and then 7, and a result of 16.
            second = std::max(second, std::min(strongest, tower.humans));
            strongest = std::max(strongest, tower.humans);
        }
    }
    return strongest + second;
}

void ScriptedPlayer::Extend(std::vector<Vec3>& corners, const Vec3& end, int bendsLeft) const {
    const Vec3 start = corners.back();
    const Vec3 heading = Normalized(end - start);
    const Vec3 right = glm::cross(Axis::Up, heading);
    for (const Tower& tower : towers) {
        const float along = glm::dot(tower.place - start, heading);
        const float aside = glm::dot(tower.place - start, right);
        // Leaves out the towers at both ends of the leg, which the stroke has to touch.
        const bool isBetween =
            along > tower.radius && along < glm::distance(start, end) - tower.radius;
        if (bendsLeft > 0 && isBetween && std::abs(aside) < tower.radius + TowerBerth) {
            // The new corner goes to the side of the tower on which the line already passes. With
            // a radius of 1 and the tower 0.5 to the right, the line is nearer than 1.6, so the
            // corner is set 2.2 from the middle, 1.7 left of the line.
            const float berth = std::copysign(tower.radius + 2.0f * TowerBerth, aside);
            // Both halves are checked against all towers again. The falling count ends the
            // recursion: at 0 the leg runs straight to its end.
            Extend(corners, tower.place - right * berth, bendsLeft - 1);
            Extend(corners, end, bendsLeft - 1);
            return;
        }
    }
    corners.push_back(end);
}

} // namespace VemorGame
