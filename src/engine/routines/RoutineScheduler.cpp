/*
 * Keeps a list of started routines and resumes those whose wait is over. `Start` lists a task and
 * advances it at once; `Advance` steps the innermost routine until it yields a wait, which
 * `BeginWait` records along with the pass that is to look at it. `Resume` then offers its pass to
 * each listed task, and `ResumeIfDue` advances those that are due. A task that waits for another
 * is in no pass: the other wakes it from `Leave` when it finishes.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

/// Frame lengths are rounded, so thirty of 1/30 s may add up to a hair less than a second.
constexpr double TimeTolerance = 1e-5;

struct Schedule {
    std::vector<std::shared_ptr<RoutineTask>> Tasks;
    /// Counts passes of every kind. A wait begun during a pass never ends in that pass.
    std::uint64_t Pass = 0;
};

} // namespace

/// One started routine: its stack of nested routines and what the innermost one waits for.
class RoutineTask : public std::enable_shared_from_this<RoutineTask> {
public:
    RoutineTask(Object& owner, Routine routine) : _Owner(owner), _Stack{std::move(routine)} {}

    bool IsRunning() const { return _State == EState::Running; }

    // `IsRunning` has to come first, because `End` empties the stack that `front` reads. Only the
    // routine that was started can match, not one nested in it.
    bool Matches(const Object& owner, const Routine& only) const {
        return IsRunning() && _Owner == &owner && (!only || _Stack.front() == only);
    }

    void Stop() {
        if (IsRunning()) {
            End(EState::Stopped);
        }
    }

    void ResumeIfDue(ERoutinePass pass) {
        // Update waits count frames, the others count passes. A `NextFrame` yielded in a fixed
        // step of frame 10 is not due in that frame's update, since 10 < 10 is false, but in frame
        // 11. An `EndOfFrame` yielded in update pass 7 is due in end-of-frame pass 8, even within
        // the same frame.
        const bool waitedLongEnough = pass == ERoutinePass::Update ? _YieldedInFrame < Time::FrameCount()
                                                                   : _YieldedInPass < Immortal<Schedule>().Pass;
        if (!IsRunning() || _Wait != pass || !waitedLongEnough) {
            return;
        }
        try {
            if (!IsWaitOver()) {
                return;
            }
        } catch (const std::exception&) {
            // What a condition or `KeepWaiting` throws comes out at the `co_yield` that waits for
            // it.
            Advance(std::current_exception());
            return;
        }
        Advance();
    }

    /// Steps until the task has something to wait for, or ends.
    void Advance(std::exception_ptr failure = nullptr) {
        const auto self = shared_from_this();
        _Wait.reset();
        while (IsRunning()) {
            // A copy, because the step may stop this task and empty `_Stack`; the coroutine must
            // not be destroyed while it is running.
            const Routine routine = _Stack.back();
            bool yielded = false;
            try {
                yielded = routine.Step(std::exchange(failure, nullptr));
            } catch (const std::exception& exception) {
                // With a caller on the stack, the failure is kept: `Leave` pops the failed routine
                // and the next turn of the loop throws it at the caller's `co_yield`. The
                // outermost routine has nobody to pass it to, so it is logged and the task
                // finishes.
                if (IsRunning() && _Stack.size() > 1) {
                    failure = std::current_exception();
                } else {
                    Log::Exception(exception, "routine", _Owner.Get());
                }
            }
            if (!IsRunning()) {
                return;
            }
            if (!yielded) {
                Leave();
            } else if (const auto* nested = std::get_if<Routine>(&routine.Current().Get()); nested && *nested) {
                // The nested routine takes its first step in the same call, without waiting for a
                // frame. An empty `Routine` goes to `BeginWait` instead and waits for the next
                // frame.
                _Stack.push_back(*nested);
            } else {
                BeginWait(routine.Current());
                return;
            }
        }
    }

private:
    enum class EState { Running, Finished, Stopped };

    void Leave() {
        if (_Stack.size() > 1) {
            _Stack.pop_back();
            return;
        }
        // Taken out first because `End` clears the list. The waiters go on inside this call, not
        // in a later pass.
        const auto waiters = std::move(_Waiters);
        End(EState::Finished);
        for (const auto& waiter : waiters) {
            if (const auto task = waiter.lock()) {
                task->Advance();
            }
        }
    }

    void End(EState state) {
        // The destructors of a routine's locals may come back here, and may drop the last handle.
        const auto self = shared_from_this();
        // Set before anything is destroyed, so that a destructor that calls `Stop` finds the task
        // ended. The stack is moved out for the same reason, then popped from the back so that
        // inner routines go before their callers.
        _State = state;
        _Waiters.clear();
        const Yield awaited = std::exchange(_Awaited, {});
        for (auto stack = std::exchange(_Stack, {}); !stack.empty();) {
            stack.pop_back();
        }
    }

    void BeginWait(const Yield& yield) {
        _Awaited = yield;
        // The default, which also serves `Until`, a `Waitable`, both kinds of seconds, plain
        // values and empty handles.
        _Wait = ERoutinePass::Update;
        _YieldedInFrame = Time::FrameCount();
        _YieldedInPass = Immortal<Schedule>().Pass;

        const Yield::Content& wait = yield.Get();
        if (std::holds_alternative<EndOfFrameWait>(wait)) {
            _Wait = ERoutinePass::EndOfFrame;
        } else if (std::holds_alternative<FixedStepWait>(wait)) {
            _Wait = ERoutinePass::FixedStep;
        } else if (const auto* seconds = std::get_if<Seconds>(&wait)) {
            // `Seconds(1)` yielded at 5.0 is due at 4.99999 + 1 = 5.99999, so a clock that has
            // summed to 5.9999999 is enough.
            _Due = FrameClock::PreciseGameTime() + seconds->Duration - TimeTolerance;
        } else if (const auto* realSeconds = std::get_if<RealSeconds>(&wait)) {
            _Due = Clock::RealSeconds() + realSeconds->Duration - TimeTolerance;
        } else if (const auto* other = std::get_if<RoutineHandle>(&wait); other && *other) {
            WaitFor(*other->_Task);
        }
    }

    void WaitFor(RoutineTask& other) {
        // If the other has already finished, the update wait stands and the task goes on next
        // frame. A stopped one accepts the waiter but does not wake it, as only `Leave` does that.
        if (other._State != EState::Finished) {
            _Wait.reset();
            other._Waiters.push_back(weak_from_this());
        }
    }

    bool IsWaitOver() const {
        const Yield::Content& wait = _Awaited.Get();
        if (std::holds_alternative<Seconds>(wait)) {
            return FrameClock::PreciseGameTime() >= _Due;
        }
        if (std::holds_alternative<RealSeconds>(wait)) {
            return Clock::RealSeconds() >= _Due;
        }
        if (const auto* until = std::get_if<Until>(&wait)) {
            return until->Condition();
        }
        if (const auto* waitable = std::get_if<std::shared_ptr<Waitable>>(&wait); waitable && *waitable) {
            // The copy keeps the object alive during the call, which may stop this task and so
            // drop `_Awaited`.
            return !std::shared_ptr(*waitable)->KeepWaiting();
        }
        return true;
    }

    Ref<Object> _Owner;
    // The started routine is at the front, the innermost one at the back. Not empty while the task
    // runs.
    std::vector<Routine> _Stack;
    EState _State = EState::Running;
    Yield _Awaited;
    /// The pass that looks at the task next; none while it runs or waits for another task.
    std::optional<ERoutinePass> _Wait;
    // In game time or real time, depending on which wait `_Awaited` holds.
    double _Due = 0.0;
    int _YieldedInFrame = 0;
    std::uint64_t _YieldedInPass = 0;
    std::vector<std::weak_ptr<RoutineTask>> _Waiters;
};

bool RoutineHandle::IsRunning() const {
    return _Task && _Task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (_Task) {
        _Task->Stop();
    }
}

RoutineHandle RoutineScheduler::Start(Object& owner, Routine routine) {
    RoutineHandle handle;
    handle._Task = std::make_shared<RoutineTask>(owner, std::move(routine));
    // Listed before the first step, so that a `Stop` for the owner made during that step finds it.
    Immortal<Schedule>().Tasks.push_back(handle._Task);
    handle._Task->Advance();
    return handle;
}

// Routines start further routines, so the task list is walked by index.

void RoutineScheduler::Stop(const Object& owner, const Routine& only) {
    const auto& tasks = Immortal<Schedule>().Tasks;
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->Matches(owner, only)) {
            tasks[i]->Stop();
        }
    }
}

void RoutineScheduler::Resume(ERoutinePass pass) {
    Schedule& schedule = Immortal<Schedule>();
    // Raised before the walk, so that waits begun during it carry this pass's number and are not
    // yet due.
    ++schedule.Pass;
    // The count is taken once: routines started meanwhile have had their first step and are left
    // for the next pass. Ended tasks are erased only after the walk, which keeps the indices
    // valid.
    for (size_t i = 0, count = schedule.Tasks.size(); i < count; ++i) {
        schedule.Tasks[i]->ResumeIfDue(pass);
    }
    std::erase_if(schedule.Tasks, [](const auto& task) { return !task->IsRunning(); });
}

} // namespace Engine
