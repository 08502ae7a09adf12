#pragma once

#include "engine/routines/Routine.h"

namespace Engine {

/// The places in a frame at which waiting routines go on.
enum class ERoutinePass { FixedStep, Update, EndOfFrame };

/// Runs the started routines. Within a pass they resume in the order in which they were started.
class RoutineScheduler {
public:
    /// Takes the first step at once.
    static RoutineHandle Start(Object& owner, Routine routine);

    /// Stops the routines of `owner`: all of them, or those started under the object `only`.
    static void Stop(const Object& owner, const Routine& only = nullptr);

    static void Resume(ERoutinePass pass);
};

/// Makes the calls of `SceneBehaviour::CallAfter` that are due.
void RunDelayedCalls();

} // namespace Engine
