/*
 * Weak bodies that pass their own names to `NotBuiltYet`; a strong definition linked beside them
 * wins. The two questions answer false if that call returns.
 */
#include "tutorial/Tutorial.h"

namespace Vantreel {

[[gnu::weak]] auto Tutorial::IsTutorialActive() -> bool {
    NotBuiltYet("Tutorial::IsTutorialActive");
    return {};
}

[[gnu::weak]] auto Tutorial::EnableHeroSelection() -> bool {
    NotBuiltYet("Tutorial::EnableHeroSelection");
    return {};
}

[[gnu::weak]] void Tutorial::UISettingsUpdated() {
    NotBuiltYet("Tutorial::UISettingsUpdated");
}

[[gnu::weak]] void Tutorial::ResetStatics() {
    NotBuiltYet("Tutorial::ResetStatics");
}

} // namespace Vantreel
