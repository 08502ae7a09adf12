/*
 * Runs routines and delayed calls on behalf of components. Routines go straight to the scheduler,
 * while delayed calls of all components share one list. `CallAfter` appends to that list,
 * `CancelDelayedCalls` empties matching entries, and `RunDelayedCalls` makes the calls that are
 * due and then removes the empty entries.
 */
#include "engine/scene/SceneBehaviour.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

struct DelayedCall {
    /// Empty once the call is made or cancelled.
    Ref<SceneBehaviour> Owner;
    Callback<void()> Function;
    float Due;
    int RequestedInFrame;

    bool Matches(const SceneBehaviour& owner, const Callback<void()>& function) const {
        // An empty `function` matches every call of the owner.
        return Owner == &owner && (!function || Function == function);
    }
};

std::vector<DelayedCall>& DelayedCalls() {
    return Immortal<std::vector<DelayedCall>>();
}

} // namespace

REFLECT(SceneBehaviour, type) {}

RoutineHandle SceneBehaviour::StartRoutine(Routine routine) {
    if (IsDying()) {
        return nullptr;
    }
    if (!GetSceneObject().ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on an inactive object", this);
        return nullptr;
    }
    // Set before the start, because the first step runs inside `Start` and may itself stop all
    // routines.
    _MayHaveRoutines = true;
    return RoutineScheduler::Start(*this, std::move(routine));
}

void SceneBehaviour::StopRoutine(const Routine& routine) {
    if (routine) {
        RoutineScheduler::Stop(*this, routine);
    }
}

void SceneBehaviour::StopAllRoutines() {
    // The flag spares the scheduler a search for components that never started a routine.
    if (std::exchange(_MayHaveRoutines, false)) {
        RoutineScheduler::Stop(*this);
    }
}

void SceneBehaviour::CallAfter(float seconds, Callback<void()> callback) {
    DelayedCalls().push_back({this, std::move(callback), Time::GameTime() + seconds, Time::FrameCount()});
}

void SceneBehaviour::CancelDelayedCalls(const Callback<void()>& callback) {
    for (DelayedCall& call : DelayedCalls()) {
        if (call.Matches(*this, callback)) {
            // Only emptied, not erased: a callback may cancel calls while `RunDelayedCalls` is
            // walking the list by index.
            call.Owner = nullptr;
        }
    }
}

bool SceneBehaviour::HasDelayedCall(const Callback<void()>& callback) const {
    return std::ranges::any_of(DelayedCalls(), [&](const DelayedCall& call) { return call.Matches(*this, callback); });
}

void RunDelayedCalls() {
    std::vector<DelayedCall>& calls = DelayedCalls();
    // The count is fixed up front, so calls that callbacks add wait for the next run.
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        if (calls[i].Owner && calls[i].Due <= Time::GameTime() && calls[i].RequestedInFrame < Time::FrameCount()) {
            // Taken out of the list first, since the callback may grow the list and move its
            // entries.
            const DelayedCall call = std::exchange(calls[i], {});
            Guarded("delayed call", call.Owner.Get(), call.Function);
        }
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.Owner; });
}

} // namespace Engine
