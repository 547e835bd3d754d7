/*
 * Takes behaviours that have frame callbacks from New through AwaitingStart to Started, then calls
 * them from the lists that their types need. Routines have a list of their own, where an empty
 * owner marks one as over until SweepRoutines frees it.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/errors.h"
#include "engine/core/frame_time.h"
#include "engine/scene/object.h"

namespace Engine {

void Scheduler::Enlist(Behaviour& behaviour) {
    const ComponentType& type = behaviour.Type();
    const bool hasCallbacks =
        type.hasStart || type.hasFixedStep || type.hasFrame || type.hasLateFrame;
    // The stage keeps a behaviour that becomes live again from being listed twice.
    if (hasCallbacks && behaviour.stage == Behaviour::Stage::New) {
        behaviour.stage = Behaviour::Stage::AwaitingStart;
        awaitingStart.push_back(behaviour);
    }
}

void Scheduler::RunStart() {
    // By index: behaviours that a start callback makes are started in this pass too.
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
        if (Behaviour* behaviour = awaitingStart[i].Get()) {
            Start(*behaviour);
        }
    }
    awaitingStart.clear();
}

void Scheduler::Start(Behaviour& behaviour) {
    if (!behaviour.IsLive()) {
        // Back to New, so that Enlist queues it again when it next becomes live.
        behaviour.stage = Behaviour::Stage::New;
        return;
    }
    behaviour.stage = Behaviour::Stage::Started;
    if (behaviour.Type().hasFixedStep) {
        fixedStepCallees.push_back(behaviour);
    }
    if (behaviour.Type().hasFrame) {
        frameCallees.push_back(behaviour);
    }
    if (behaviour.Type().hasLateFrame) {
        lateFrameCallees.push_back(behaviour);
    }
    behaviour.Guard([&] { behaviour.OnStart(); });
}

void Scheduler::Run(std::vector<Ref<Behaviour>>& callees, void (Behaviour::*callback)()) {
    // Expired callees leave the list; those that are merely not live stay and are skipped below.
    std::erase_if(callees, [](Ref<Behaviour> callee) { return !callee; });
    for (Ref<Behaviour> callee : callees) { // only RunStart adds to the list
        if (callee && callee->IsLive()) {
            Behaviour& behaviour = *callee;
            behaviour.Guard([&] { (behaviour.*callback)(); });
        }
    }
}

void Scheduler::StartRoutine(Behaviour& owner, Routine routine) {
    if (!owner.Owner().IsActive()) {
        throw InvalidOperationError("a routine cannot start on an inactive object");
    }
    // The routine runs to its first wait at once. Its lastFrame then keeps RunRoutines from
    // stepping it again in this frame: started in frame 10, it goes on in frame 11 at the
    // earliest.
    routines.push_back({owner, std::move(routine), Time::Frame()});
    Step(routines.back());
}

void Scheduler::StopRoutines(const Behaviour& owner) {
    for (Running& running : routines) {
        if (running.owner.Get() == &owner) {
            // Marked and not erased, because the call may come from inside one of these routines,
            // whose coroutine must not be destroyed while it runs.
            running.owner = nullptr;
        }
    }
}

void Scheduler::RunRoutines() {
    for (Running& running : routines) {
        if (running.owner && running.lastFrame != Time::Frame()) {
            Step(running);
        }
    }
}

void Scheduler::SweepRoutines() {
    routines.remove_if([](const Running& running) { return !running.owner; });
}

void Scheduler::Step(Running& running) {
    running.lastFrame = Time::Frame();
    bool ended = true; // a failure ends it too
    running.owner->Guard([&] { ended = running.routine.Step(); });
    if (ended) {
        running.owner = nullptr;
    }
}

} // namespace Engine
