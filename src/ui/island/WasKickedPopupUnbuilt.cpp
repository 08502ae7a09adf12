/*
 * Weak fallbacks for the pop-up; ShowIfNeeded returns false, which tells its caller that nothing
 * was shown.
 */
#include "ui/island/WasKickedPopup.h"

namespace Vantreel {

REFLECT(WasKickedPopup, type) {}

[[gnu::weak]] auto WasKickedPopup::ShowIfNeeded() -> bool {
    NotBuiltYet("WasKickedPopup::ShowIfNeeded");
    return {};
}

[[gnu::weak]] void WasKickedPopup::EXTERN_OnCloseClick() {
    NotBuiltYet("WasKickedPopup::EXTERN_OnCloseClick");
}

} // namespace Vantreel
