/*
 * Counts the holders of a coroutine and steps it. Each non-empty `Routine` is one holder, and the
 * last to go destroys the coroutine frame. `Step` puts a failure into the promise and resumes;
 * `await_resume` throws it inside the body, and `yield_value` stores the next `Yield`. An
 * exception that leaves the body comes back through the same field, and `Step` rethrows it.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Errors.h"

namespace Engine {
namespace {

std::coroutine_handle<RoutinePromise> CoroutineOf(RoutinePromise& promise) {
    return std::coroutine_handle<RoutinePromise>::from_promise(promise);
}

} // namespace

Routine::Routine(RoutinePromise& promise) : _Promise(&promise) {
    ++_Promise->_Holders;
}

Routine::Routine(const Routine& other) : _Promise(other._Promise) {
    if (_Promise) {
        ++_Promise->_Holders;
    }
}

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(_Promise, other._Promise);
    return *this;
}

Routine::~Routine() {
    if (_Promise && --_Promise->_Holders == 0) {
        CoroutineOf(*_Promise).destroy();
    }
}

bool Routine::IsDone() const {
    return !_Promise || CoroutineOf(*_Promise).done();
}

const Yield& Routine::Current() const {
    if (!_Promise) {
        ThrowMissingReference(typeid(Routine*));
    }
    return _Promise->_Current;
}

bool Routine::Step(std::exception_ptr failure) const {
    if (!IsDone()) {
        // The step may drop every other holder, `*this` included.
        const Routine self = *this;
        RoutinePromise& promise = *self._Promise;
        // Still set when the body steps its own routine, directly or through a copy; resuming a
        // coroutine that is not suspended is undefined.
        if (std::exchange(promise._IsStepping, true)) {
            throw InvalidOperationError("A routine cannot step itself");
        }
        promise._Failure = std::move(failure);
        CoroutineOf(promise).resume();
        promise._IsStepping = false;
        if (!self.IsDone()) {
            return true;
        }
        // Moved to the local because `self` may be the last holder and take the promise with it.
        // The owner is let go here, since an ended coroutine stays allocated while a `Routine`
        // refers to it.
        failure = std::exchange(promise._Failure, nullptr);
        promise._Current = Yield();
        promise._Pin.Release();
        promise._SharedOwner.reset();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return false;
}

RoutinePromise::Resumption RoutinePromise::yield_value(Yield yield) {
    _Current = std::move(yield);
    return {{}, *this};
}

void RoutinePromise::Resumption::await_resume() const {
    if (Promise._Failure) {
        // Cleared as it is thrown; if the body caught it and then ended normally, `Step` would
        // take the leftover for a new failure.
        std::rethrow_exception(std::exchange(Promise._Failure, nullptr));
    }
}

Yield::Yield() = default;
Yield::Yield(NextFrameWait) {}
Yield::Yield(EndOfFrameWait wait) : _Content(wait) {}
Yield::Yield(FixedStepWait wait) : _Content(wait) {}
Yield::Yield(Seconds wait) : _Content(wait) {}
Yield::Yield(RealSeconds wait) : _Content(wait) {}
Yield::Yield(Until wait) : _Content(std::move(wait)) {}
Yield::Yield(Routine nested) : _Content(std::move(nested)) {}
Yield::Yield(RoutineHandle handle) : _Content(std::move(handle)) {}
Yield::Yield(std::in_place_t, std::shared_ptr<Waitable> waitable) : _Content(std::move(waitable)) {}
Yield::Yield(const Yield& other) = default;
Yield::Yield(Yield&& other) noexcept = default;
Yield::~Yield() = default;

Yield& Yield::operator=(Yield other) noexcept {
    _Content.swap(other._Content);
    return *this;
}

Yield Yield::Value(std::any value) {
    Yield yield;
    yield._Content.emplace<std::any>(std::move(value));
    return yield;
}

} // namespace Engine
