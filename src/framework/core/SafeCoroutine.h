#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

using CoroutineErrorCallback = Callback<void(const std::exception&)>;

/// A routine whose exception is recorded, logged and passed to a callback. Yielding it waits until it has ended or
/// failed, and for ever if it is stopped.
class SafeCoroutine : public Waitable {
public:
    CoroutineErrorCallback OnError;
    /// Empty while the routine runs and after a normal end.
    std::exception_ptr ThrownException;
    RoutineHandle Coroutine;

    /// With `rethrowException` a failure is left to the scheduler to log, and one in the first step is also thrown from
    /// this call, nested in another exception.
    static Shared<SafeCoroutine> Start(SceneBehaviour& behaviour, Routine coroutine,
                                       CoroutineErrorCallback onError = nullptr, bool rethrowException = false);

    bool KeepWaiting() override { return _KeepWaiting; }

    /// Takes no further step, even when called from the first one.
    void Stop();

protected:
    static void Launch(const Shared<SafeCoroutine>& self, SceneBehaviour& behaviour, Routine coroutine,
                       CoroutineErrorCallback onError, bool rethrowException);

private:
    friend class CoroutineManager;

    static Routine Supervise(Shared<SafeCoroutine> self, Routine coroutine);

    /// True when the yielded value is the routine's result, which ends it.
    virtual bool TakeResult(const Yield&) { return false; }
    virtual std::string_view KindName() const { return "SafeCoroutine"; }

    /// False when the routine is over.
    bool Advance(std::exception_ptr failureOfWait);

    /// Set from the first step until the routine ends or is stopped.
    Routine _Supervised;
    bool _RethrowException = false;
    bool _KeepWaiting = true;
    bool _IsStopped = false;
};

/// A `SafeCoroutine` that ends by yielding its result: `co_yield CoroutineWithResult<int>::Return(7);`.
template <class T>
class CoroutineWithResult final : public SafeCoroutine {
public:
    static Shared<CoroutineWithResult> Start(SceneBehaviour& behaviour, Routine coroutine,
                                             CoroutineErrorCallback onError = nullptr, bool rethrowException = false) {
        const auto self = MakeShared<CoroutineWithResult>();
        Launch(self, behaviour, std::move(coroutine), std::move(onError), rethrowException);
        return self;
    }

    static Yield Return(T result) { return Yield::Value(std::move(result)); }

    /// The default value until a result arrives. After a failure this throws the routine's exception.
    const T& Result() const {
        if (ThrownException) {
            std::rethrow_exception(ThrownException);
        }
        return _Result;
    }

    void SetResult(T result) { _Result = std::move(result); }

private:
    bool TakeResult(const Yield& yield) override {
        const T* result = yield.ValueIf<T>();
        if (result) {
            _Result = *result;
        }
        return result != nullptr;
    }

    std::string_view KindName() const override { return "CoroutineWithResult"; }

    T _Result{};
};

inline namespace SafeCoroutineExtensions {

/// `StartSafeCoroutine(this, FadeOut())`: runs a routine on a component; see `SafeCoroutine::Start`.
inline Shared<SafeCoroutine> StartSafeCoroutine(Ref<SceneBehaviour> behaviour, Routine coroutine,
                                                CoroutineErrorCallback onError = nullptr,
                                                bool rethrowException = false) {
    return SafeCoroutine::Start(*behaviour, std::move(coroutine), std::move(onError), rethrowException);
}

} // namespace SafeCoroutineExtensions

inline namespace CoroutineWithResultExtensions {

template <class T>
Shared<CoroutineWithResult<T>> StartCoroutineWithResult(Ref<SceneBehaviour> behaviour, Routine coroutine,
                                                        CoroutineErrorCallback onError = nullptr) {
    return CoroutineWithResult<T>::Start(*behaviour, std::move(coroutine), std::move(onError));
}

} // namespace CoroutineWithResultExtensions
} // namespace Vantreel
