#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

ENUM(TextNotificationDuration, Fast, Normal, Long, ExtraLong);
ENUM(TextNotificationSize, Small, Normal, Large);

/// One text to show.
struct TextNotificationArgs {
    std::string Text;
    TextNotificationDuration Duration = TextNotificationDuration::Normal;
    TextNotificationSize Size = TextNotificationSize::Normal;
    bool InterruptOthers = false;
    bool InterruptSelf = false;
};

/// Shows a short text in the middle of the screen.
class TextNotification final : public UIMenu<TextNotification, TextNotificationArgs> {
    REFLECTED(TextNotification, UIMenu<TextNotification, TextNotificationArgs>);
};

} // namespace Vantreel
