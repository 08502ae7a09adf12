/*
 * Weak fallbacks for the dispatcher's methods, whose bodies do no work beyond passing their own
 * name to `NotBuiltYet`. The linker prefers a strong definition of the same method, so these take
 * effect where none is linked; `Instance` then yields an empty handle.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/operations/OperationDispatcher.h"

namespace Vantreel {

REFLECT(OperationDispatcher, type) {}

[[gnu::weak]] auto OperationDispatcher::Instance() -> Ref<OperationDispatcher> {
    NotBuiltYet("OperationDispatcher::Instance");
    return {};
}

[[gnu::weak]] void OperationDispatcher::Send(Ref<OperationConfig>, const OperationContext&) {
    NotBuiltYet("OperationDispatcher::Send");
}

[[gnu::weak]] void OperationDispatcher::OnSceneUnloading() {
    NotBuiltYet("OperationDispatcher::OnSceneUnloading");
}

[[gnu::weak]] void OperationDispatcher::ApplyAndClear(std::vector<Job>&) {
    NotBuiltYet("OperationDispatcher::ApplyAndClear");
}

[[gnu::weak]] void OperationDispatcher::WhenUpdated() {
    NotBuiltYet("OperationDispatcher::WhenUpdated");
}

} // namespace Vantreel
