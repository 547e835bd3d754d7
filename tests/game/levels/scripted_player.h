#pragma once

#include "game/components/human_generator_comp.h"
#include "game/path/path_walker.h"

#include <optional>
#include <vector>

namespace VemorGame {

/// Plays the running level as a sensible person would. It knows only what is on the screen, acts
/// only through the pointer, looks before each move and takes its time over a drag.
class ScriptedPlayer {
public:
    static constexpr float DragSpeed = 25.0f;  // units of ground per second
    static constexpr float LookSeconds = 1.0f; // from each release to the next press

    /// Call before each frame. Posts at most one pointer event.
    void Act(float delta);

private:
    struct Tower {
        Entity entity;
        Vec3 place{};
        float radius = 0.0f;
        HumanInfo::Type side = HumanInfo::Type::Natural;
        float humans = 0.0f;
        float capacity = 0.0f;
        float friendsComing = 0.0f;
        float foesComing = 0.0f;

        bool IsOwn() const { return side == HumanInfo::Type::Player; }
        float HumansAfter(float seconds) const;
        /// How many more must arrive by then for it to be the player's. Negative if it is safe.
        float Shortfall(float seconds) const;
    };

    struct Gate {
        Vec3 place{};
        float gain = 1.0f; // humans out for each one in
    };

    struct Move {
        std::vector<Vec3> stroke; // corners, from one tower's middle to the other's
        float worth = 0.0f;
    };

    void Look();
    void CountCrossings();
    Tower& TowerOf(Entity entity);

    std::vector<Vec3> ChooseStroke() const;
    Move Weigh(const Tower& from, const Tower& to, const std::optional<Gate>& through) const;
    /// What the two strongest of the player's other towers could send after `from`.
    float Support(const Tower& from) const;
    /// Adds the way to `end`, bent round the towers in between.
    void Extend(std::vector<Vec3>& corners, const Vec3& end, int bendsLeft = 3) const;

    void Drag(float delta);

    std::vector<Tower> towers;
    std::optional<Gate> raisedGate;

    std::vector<Vec3> stroke; // empty between drags
    PathWalker finger;
    float lookLeft = LookSeconds;
};

} // namespace VemorGame
