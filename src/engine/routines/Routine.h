#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Object.h"

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <variant>

namespace Engine {

class RoutinePromise;
class RoutineTask;
class Yield;

/// Work that spans frames, written as a coroutine that yields waits:
///
///     Routine Lantern::Flicker() {
///         co_yield NextFrame;
///         co_yield Seconds(0.2f);
///         co_yield Dim();          // runs another routine to its end; its exception comes out here
///     }
///
/// Nothing runs until it is started (`SceneBehaviour::StartRoutine`) or stepped by hand. Copies share one coroutine.
/// Take arguments by value, and never make a capturing lambda a coroutine. A member routine keeps the memory of its
/// `Object`, or its `enable_shared_from_this` owner, valid until it ends or is dropped; so an object keeps the
/// `RoutineHandle` of its own routine, and lets go of a stored `Routine` when it is destroyed.
class Routine {
public:
    using promise_type = RoutinePromise;

    Routine() = default;
    Routine(std::nullptr_t) {}
    Routine(const Routine& other);
    Routine(Routine&& other) noexcept : _Promise(std::exchange(other._Promise, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    explicit operator bool() const { return _Promise != nullptr; }
    bool operator==(const Routine&) const = default;

    /// Runs to the next `co_yield`; false when the routine has ended instead. Its exception passes to the caller.
    /// With a `failure`, the `co_yield` that it stands at throws that.
    bool Step(std::exception_ptr failure = nullptr) const;

    /// What the last step yielded.
    const Yield& Current() const;
    bool IsDone() const;

private:
    friend class RoutinePromise;

    explicit Routine(RoutinePromise& promise);

    RoutinePromise* _Promise = nullptr;
};

/// Names a started routine. Yielding it waits until that has ended or failed, and for ever if it is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}

    /// A routine was started, whether or not it still runs.
    explicit operator bool() const { return _Task != nullptr; }
    bool operator==(const RoutineHandle&) const = default;

    bool IsRunning() const;

    /// No further step is taken; a routine that stops itself runs on to its next `co_yield`. Its locals are destroyed.
    void Stop() const;

private:
    friend class RoutineScheduler;
    friend class RoutineTask;

    std::shared_ptr<RoutineTask> _Task;
};

/// Something that a routine can wait for by yielding a `Shared` of it. It is asked once a frame, from the next one on.
class Waitable {
public:
    virtual ~Waitable() = default;
    virtual bool KeepWaiting() = 0;
};

/// Waits for game time to pass, and at least until the next frame.
struct Seconds {
    constexpr explicit Seconds(float duration) : Duration(duration) {}
    float Duration;
};

/// The same in real time.
struct RealSeconds {
    constexpr explicit RealSeconds(float duration) : Duration(duration) {}
    float Duration;
};

/// Waits until the condition holds. It is asked once a frame, from the next one on.
struct Until {
    explicit Until(std::function<bool()> condition) : Condition(std::move(condition)) {}
    std::function<bool()> Condition;
};

struct NextFrameWait {};
struct EndOfFrameWait {};
struct FixedStepWait {};

inline constexpr NextFrameWait NextFrame;
/// The end of this frame; yielded there, the end of the next.
inline constexpr EndOfFrameWait EndOfFrame;
/// After the next physics step.
inline constexpr FixedStepWait NextFixedStep;

/// What a step of a routine hands back: a wait, or a value for whoever steps it. The scheduler takes a value, like
/// anything empty, as a wait for the next frame.
class Yield {
public:
    using Content = std::variant<NextFrameWait, EndOfFrameWait, FixedStepWait, Seconds, RealSeconds, Until,
                                 std::shared_ptr<Waitable>, Routine, RoutineHandle, std::any>;

    Yield();
    Yield(NextFrameWait);
    Yield(EndOfFrameWait);
    Yield(FixedStepWait);
    Yield(Seconds wait);
    Yield(RealSeconds wait);
    Yield(Until wait);
    Yield(Routine nested);
    Yield(RoutineHandle handle);

    template <std::derived_from<Waitable> T>
    Yield(std::shared_ptr<T> waitable) : Yield(std::in_place, std::move(waitable)) {}

    Yield(const Yield& other);
    Yield(Yield&& other) noexcept;
    Yield& operator=(Yield other) noexcept;
    ~Yield();

    /// `co_yield Yield::Value(score);`
    static Yield Value(std::any value);

    /// The yielded value if it is exactly a `T`, else null.
    template <class T>
    const T* ValueIf() const {
        return std::any_cast<T>(std::get_if<std::any>(&_Content));
    }

    const Content& Get() const { return _Content; }

private:
    Yield(std::in_place_t, std::shared_ptr<Waitable> waitable);

    Content _Content;
};

/// The state behind a `Routine`, as the compiler asks for it.
class RoutinePromise {
public:
    /// Rethrows the failure of what the routine waited for.
    struct Resumption : std::suspend_always {
        RoutinePromise& Promise;
        void await_resume() const;
    };

    RoutinePromise() = default;

    template <std::derived_from<Object> Owner, class... Args>
    RoutinePromise(const Owner& owner, const Args&...) : _Pin(owner) {}

    template <class Owner, class... Args>
        requires(!std::derived_from<Owner, Object>) && requires(const Owner& owner) { owner.weak_from_this(); }
    RoutinePromise(const Owner& owner, const Args&...) : _SharedOwner(owner.weak_from_this().lock()) {}

    Routine get_return_object() { return Routine(*this); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    Resumption yield_value(Yield yield);
    void return_void() const {}
    void unhandled_exception() { _Failure = std::current_exception(); }

private:
    friend class Routine;

    ObjectPin _Pin;
    std::shared_ptr<const void> _SharedOwner;
    Yield _Current;
    std::exception_ptr _Failure;
    int _Holders = 0;
    bool _IsStepping = false;
};

} // namespace Engine
