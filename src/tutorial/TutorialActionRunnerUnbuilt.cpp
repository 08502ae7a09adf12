/*
 * Weak fallback for the pending-build query: it reports itself through `NotBuiltYet` and answers
 * false.
 */
#include "tutorial/TutorialActionRunner.h"

namespace Vantreel {

REFLECT(TutorialActionRunner, type) {}

[[gnu::weak]] auto TutorialActionRunner::HasPendingBuildActions() const -> bool {
    NotBuiltYet("TutorialActionRunner::HasPendingBuildActions");
    return {};
}

} // namespace Vantreel
