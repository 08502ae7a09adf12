/*
 * Weak fallbacks for the two lifecycle overrides, which only report through `NotBuiltYet`. The
 * update does not call the base runner, so it advances no step.
 */
#include "tutorial/TutorialActionRunnerWithDisabledNotifications.h"

namespace Vantreel {

REFLECT(TutorialActionRunnerWithDisabledNotifications, type) {}

[[gnu::weak]] void TutorialActionRunnerWithDisabledNotifications::WhenStarted() {
    NotBuiltYet("TutorialActionRunnerWithDisabledNotifications::WhenStarted");
}

[[gnu::weak]] void TutorialActionRunnerWithDisabledNotifications::WhenUpdated() {
    NotBuiltYet("TutorialActionRunnerWithDisabledNotifications::WhenUpdated");
}

} // namespace Vantreel
