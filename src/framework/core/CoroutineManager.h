#pragma once

#include "framework/Vantreel.h"
#include "framework/core/SafeCoroutine.h"

namespace Vantreel {

/// Runs routines that outlive the scene and the object that started them, until the application restarts.
class CoroutineManager final : public SceneBehaviour {
    REFLECTED(CoroutineManager, SceneBehaviour);

public:
    static Ref<CoroutineManager> Instance();

    /// See `SafeCoroutine::Start`.
    static Shared<SafeCoroutine> StartSafeCoroutine(Routine coroutine, CoroutineErrorCallback onError = nullptr,
                                                    bool rethrowException = false);

    template <class T>
    static Shared<CoroutineWithResult<T>> StartCoroutineWithResult(Routine coroutine,
                                                                   CoroutineErrorCallback onError = nullptr,
                                                                   bool rethrowException = false) {
        const auto supervisor = MakeShared<CoroutineWithResult<T>>();
        Launch(supervisor, std::move(coroutine), std::move(onError), rethrowException);
        return supervisor;
    }

    /// Stops what was started here with that routine object.
    static void StopCoroutineEx(const Routine& coroutine);
    static void StopAll();

    void StopAllCoroutines();

    /// For diagnosis: how many have begun, and neither ended nor been stopped.
    int RunningCoroutines() const;

private:
    static void Launch(const Shared<SafeCoroutine>& supervisor, Routine coroutine, CoroutineErrorCallback onError,
                       bool rethrowException);

    std::vector<Shared<SafeCoroutine>> Running() const;

    std::vector<std::weak_ptr<SafeCoroutine>> _Started;
};

} // namespace Vantreel
