#pragma once

#include "ui/menus/UIButton.h"

namespace Vantreel {

/// A button with a badge that shows a count while that is above 0.
class NotificationButton final : public UIButton {
    REFLECTED(NotificationButton, UIButton);

public:
    int Amount() const { return _Amount; }
    void SetAmount(int amount);

private:
    void WhenStarted() override;
    void UpdateBadge() const;

    /// Both are optional.
    Ref<SceneObject> _NotificationIcon;
    Ref<LocalizeTextAssigner> _NotificationAmount;
    int _Amount = -1;
};

} // namespace Vantreel
