/*
 * Keeps a count and redraws the badge from it, once at the start and after that only when the
 * count changes.
 */
#include "ui/menus/widgets/NotificationButton.h"

#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(NotificationButton, type) {
    type.FIELD(_NotificationIcon).FIELD(_NotificationAmount);
}

void NotificationButton::WhenStarted() {
    Super::WhenStarted();
    UpdateBadge();
}

void NotificationButton::SetAmount(int amount) {
    // The count starts at -1, so even a first SetAmount(0) differs from it and redraws.
    if (std::exchange(_Amount, amount) != amount) {
        UpdateBadge();
    }
}

void NotificationButton::UpdateBadge() const {
    SetActive(_NotificationIcon, _Amount > 0);
    if (_NotificationAmount) {
        _NotificationAmount->SetText(_Amount);
    }
}

} // namespace Vantreel
