/*
 * Wraps a routine in a second one that the owner runs, and steps the inner routine only while the
 * owner is enabled.
 */
#include "framework/core/SceneBehaviourExtension.h"

#include "framework/util/CoroutineUtils.h"

namespace Vantreel::SceneBehaviourExtension {
namespace {

Routine RunWhileEnabled(Ref<SceneBehaviour> owner, Routine coroutine) {
    std::exception_ptr failureOfWait;
    while (true) {
        const bool wasEnabled = owner->Enabled();
        while (owner->Enabled() == wasEnabled) {
            if (wasEnabled && !coroutine.Step(std::exchange(failureOfWait, nullptr))) {
                co_return;
            }
            try {
                co_yield wasEnabled ? coroutine.Current() : CoroutineUtils::WaitFor1000Ms;
            } catch (const std::exception&) {
                // Kept, through a disabled spell if need be, until the next step hands it to the
                // inner routine, which can then handle its own failed wait.
                failureOfWait = std::current_exception();
            }
        }
        co_yield CoroutineUtils::WaitFor10Ms;
    }
}

} // namespace

void StartCoroutineExt(Ref<SceneBehaviour> owner, Routine coroutine) {
    owner->StartRoutine(RunWhileEnabled(owner, std::move(coroutine)));
}

} // namespace Vantreel::SceneBehaviourExtension
