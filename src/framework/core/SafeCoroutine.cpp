/*
 * Runs a routine under a wrapper that catches its failures. `Launch` hands `Supervise` to the
 * behaviour; `Supervise` calls `Advance` for one step at a time and yields what the inner routine
 * yielded. When a step throws, `Advance` records the exception, logs it unless it is to be
 * rethrown, calls `OnError` and then rethrows if asked to.
 */
#include "framework/core/SafeCoroutine.h"

#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

[[noreturn]] void ThrowFailedStart(const std::exception_ptr& cause) {
    try {
        // `throw_with_nested` nests the exception being handled, so the stored one has to be
        // thrown and caught again first.
        std::rethrow_exception(cause);
    } catch (const std::exception&) {
        std::throw_with_nested(Error("Exception during StartCoroutine"));
    }
}

/// Fills a variable for as long as a scope lasts, which in a routine is until it ends or is stopped.
class ScopedRoutine {
public:
    ScopedRoutine(Routine& variable, Routine value) : _Variable(variable) { _Variable = std::move(value); }
    ScopedRoutine(const ScopedRoutine&) = delete;
    ScopedRoutine& operator=(const ScopedRoutine&) = delete;
    ~ScopedRoutine() { _Variable = nullptr; }

private:
    Routine& _Variable;
};

} // namespace

Shared<SafeCoroutine> SafeCoroutine::Start(SceneBehaviour& behaviour, Routine coroutine, CoroutineErrorCallback onError,
                                           bool rethrowException) {
    const auto self = MakeShared<SafeCoroutine>();
    Launch(self, behaviour, std::move(coroutine), std::move(onError), rethrowException);
    return self;
}

void SafeCoroutine::Stop() {
    _IsStopped = true;
    Coroutine.Stop();
}

void SafeCoroutine::Launch(const Shared<SafeCoroutine>& self, SceneBehaviour& behaviour, Routine coroutine,
                           CoroutineErrorCallback onError, bool rethrowException) {
    // The callback and the flag are set before the start, because the routine may already run and
    // fail inside `StartRoutine`.
    self->OnError = std::move(onError);
    self->_RethrowException = rethrowException;
    self->Coroutine = behaviour.StartRoutine(Supervise(self, std::move(coroutine)));
    // A routine that called `Stop` during its start did so before `Coroutine` held this handle, so
    // the stop is repeated here.
    if (self->_IsStopped) {
        self->Coroutine.Stop();
    }
    if (rethrowException && self->ThrownException) {
        ThrowFailedStart(self->ThrownException);
    }
}

Routine SafeCoroutine::Supervise(Shared<SafeCoroutine> self, Routine coroutine) {
    const ScopedRoutine supervised(self->_Supervised, std::move(coroutine));
    // A nested routine fails into whoever yielded it to the scheduler. That is this wrapper, which hands it on.
    std::exception_ptr failureOfWait;
    while (self->Advance(std::exchange(failureOfWait, nullptr))) {
        try {
            co_yield self->_Supervised.Current();
        } catch (const std::exception&) {
            // Kept for the next `Advance`, which passes it to the inner routine's `Step`. The
            // exchange in the loop condition empties it, so one failure is delivered once.
            failureOfWait = std::current_exception();
        }
    }
}

bool SafeCoroutine::Advance(std::exception_ptr failureOfWait) {
    try {
        // Waiting ends when `Step` returns false or when `TakeResult` returns true for the yielded
        // value.
        _KeepWaiting = _Supervised.Step(std::move(failureOfWait)) && !TakeResult(_Supervised.Current());
    } catch (const std::exception& exception) {
        ThrownException = std::current_exception();
        _KeepWaiting = false;
        if (!_RethrowException) {
            Dbg::Error("%{0}% stopped because of Exception: {1}", KindName(), exception);
        }
        OnError(exception);
        if (_RethrowException) {
            throw;
        }
    }
    return _KeepWaiting;
}

} // namespace Vantreel
