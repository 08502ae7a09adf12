/*
 * Runs a frame as one fixed sequence in which services, component hooks and routines alternate and
 * destruction comes last. FrameService constructors fill one sorted set per phase in a shared
 * state, and Step walks these sets in turn.
 */
#include "engine/scene/Frame.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/HookLists.h"
#include "engine/time/FrameClock.h"

namespace Engine {
namespace {

struct Service {
    int Order;
    std::string_view Name;
    void (*Step)();

    // The set treats services with equal order and name as the same one and keeps the first, so
    // this pair must be unique within a phase.
    bool operator<(const Service& other) const { return std::tie(Order, Name) < std::tie(other.Order, other.Name); }
};

struct Loop {
    // End is the last phase, with value 6, so this makes seven sets.
    std::array<std::set<Service>, ToInt(EFramePhase::End) + 1> Services;
    bool IsInFrame = false;
};

void RunServices(EFramePhase phase) {
    for (const Service& service : Immortal<Loop>().Services[ToInt(phase)]) {
        Guarded(service.Name, nullptr, service.Step);
    }
}

} // namespace

FrameService::FrameService(std::string_view name, EFramePhase phase, int order, void (*step)()) {
    Immortal<Loop>().Services[ToInt(phase)].insert({order, name, step});
}

void Frame::Step(float realSeconds) {
    // Sets the flag and learns whether it was set already. A nested call leaves it set, because
    // the outer frame is still running.
    if (std::exchange(Immortal<Loop>().IsInFrame, true)) {
        throw InvalidOperationError("A frame cannot be stepped from inside a frame");
    }
    FrameClock::BeginFrame(realSeconds);
    RunServices(EFramePhase::Begin);
    RunServices(EFramePhase::Input);
    HookLists::RunStarts();
    // May run no times at all in a frame. Routines resume after the services, so they see the
    // results of the same fixed step.
    while (FrameClock::BeginFixedStep()) {
        HookLists::Run(EFrameHooks::FixedUpdate);
        RunServices(EFramePhase::FixedStep);
        RoutineScheduler::Resume(ERoutinePass::FixedStep);
    }
    HookLists::Run(EFrameHooks::Update);
    RoutineScheduler::Resume(ERoutinePass::Update);
    RunDelayedCalls();
    RunServices(EFramePhase::Animation);
    HookLists::Run(EFrameHooks::LateUpdate);
    RunServices(EFramePhase::Layout);
    RunServices(EFramePhase::Cameras);
    RoutineScheduler::Resume(ERoutinePass::EndOfFrame);
    RunServices(EFramePhase::End);
    // The flag is still set here, so a destruction hook cannot step a frame either.
    Destruction::FinishFrame();
    Immortal<Loop>().IsInFrame = false;
}

} // namespace Engine
