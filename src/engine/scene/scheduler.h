#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

#include <cstdint>
#include <list>
#include <vector>

namespace Engine {

/// Sends the frame callbacks to the live behaviours, in the order they started, and steps routines.
class Scheduler {
public:
    void RunStart();
    void RunFixedStep() { Run(fixedStepCallees, &Behaviour::OnFixedStep); }
    void RunFrame() { Run(frameCallees, &Behaviour::OnFrame); }
    void RunRoutines();
    void RunLateFrame() { Run(lateFrameCallees, &Behaviour::OnLateFrame); }

    /// Called whenever a behaviour becomes live.
    void Enlist(Behaviour& behaviour);

    void StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutines(const Behaviour& owner);

    /// Frees the routines that have ended or lost their owner. Not from inside a routine.
    void SweepRoutines();

private:
    struct Running {
        Ref<Behaviour> owner; // null once the routine has ended or was stopped
        Routine routine;
        std::int64_t lastFrame;
    };

    void Start(Behaviour& behaviour);
    static void Run(std::vector<Ref<Behaviour>>& callees, void (Behaviour::*callback)());
    static void Step(Running& running);

    std::vector<Ref<Behaviour>> awaitingStart;
    std::vector<Ref<Behaviour>> fixedStepCallees;
    std::vector<Ref<Behaviour>> frameCallees;
    std::vector<Ref<Behaviour>> lateFrameCallees;
    std::list<Running> routines; // a list, because a routine may start others while it runs
};

} // namespace Engine
