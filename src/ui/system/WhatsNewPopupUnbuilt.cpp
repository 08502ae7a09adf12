/*
 * Weak definitions of the WhatsNewPopup methods, each of which reports its own name through
 * NotBuiltYet; a strong definition at link time takes precedence. The two that return a bool
 * answer false, so the pop-up is not due.
 */
#include "ui/system/WhatsNewPopup.h"

namespace Vantreel {

REFLECT(WhatsNewPopup, type) {}

[[gnu::weak]] auto WhatsNewPopup::NeedShow() -> bool {
    NotBuiltYet("WhatsNewPopup::NeedShow");
    return {};
}

[[gnu::weak]] void WhatsNewPopup::EXTERN_OnCloseClick() {
    NotBuiltYet("WhatsNewPopup::EXTERN_OnCloseClick");
}

[[gnu::weak]] void WhatsNewPopup::WhenStarted() {
    NotBuiltYet("WhatsNewPopup::WhenStarted");
}

[[gnu::weak]] void WhatsNewPopup::OnShowing() {
    NotBuiltYet("WhatsNewPopup::OnShowing");
}

[[gnu::weak]] void WhatsNewPopup::OnClosing() {
    NotBuiltYet("WhatsNewPopup::OnClosing");
}

[[gnu::weak]] auto WhatsNewPopup::CheckIfNeedShow() const -> bool {
    NotBuiltYet("WhatsNewPopup::CheckIfNeedShow");
    return {};
}

} // namespace Vantreel
