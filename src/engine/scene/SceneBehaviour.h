#pragma once

#include "engine/core/Delegate.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The base of the game's components: a component that can run routines and delayed calls.
class SceneBehaviour : public Component {
    REFLECTED(SceneBehaviour, Component);

public:
    /// Runs the first step inside the call. The routine goes on while the component is disabled, and ends for good when
    /// the object is deactivated or the component destroyed. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);

    /// Stops the routine that was started on this component under exactly that object.
    void StopRoutine(const Routine& routine);
    void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();

    /// Calls back after `seconds` of game time and at least one frame, active or not, unless the component is gone.
    void CallAfter(float seconds, Callback<void()> callback);
    /// Cancels the pending calls that equal `callback`, or all of them.
    void CancelDelayedCalls(const Callback<void()>& callback = nullptr);
    bool HasDelayedCall(const Callback<void()>& callback = nullptr) const;

protected:
    SceneBehaviour() = default;

private:
    void ObjectDeactivated() final { StopAllRoutines(); }

    bool _MayHaveRoutines = false;
};

} // namespace Engine
