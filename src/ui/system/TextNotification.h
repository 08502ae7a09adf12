#pragma once

#include "ui/menus/UIMenu.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

ENUM(TextNotificationDuration, Fast, Normal, Long, ExtraLong);
ENUM(TextNotificationSize, Small, Normal, Large);

/// One text to show.
struct TextNotificationArgs {
    std::string Text;
    TextNotificationDuration Duration = TextNotificationDuration::Normal;
    TextNotificationSize Size = TextNotificationSize::Normal;
    /// Cuts the shown text short, and goes before those that wait.
    bool InterruptOthers = false;
    /// Starts again if this very text is shown; without it the repeat is dropped.
    bool InterruptSelf = false;
};

/// Pops short texts up in the middle of the screen, one at a time, and closes when none is left.
class TextNotification final : public UIMenu<TextNotification, TextNotificationArgs> {
    REFLECTED(TextNotification, UIMenu<TextNotification, TextNotificationArgs>);

public:
    Ref<TextLabel> Text;
    /// Takes the size of a notification, since the scale of the menu's own object belongs to its canvas.
    Ref<Transform> Body;

    /// The text joins the queue at once: in the menu manager's it could neither interrupt nor be known for a repeat.
    static void Show(const TextNotificationArgs& args);

    bool IsPlaying() const;

private:
    void WhenUpdated() override;
    void OnShowing(const TextNotificationArgs& args) override;

    bool IsOpen() const;
    void Enqueue(const TextNotificationArgs& args);
    void InterruptInternal(const std::string& text);
    void ActivateNextNotification();
    void ActivateNotification(const TextNotificationArgs& notification);
    void DeactivateNotification();

    std::deque<TextNotificationArgs> _Queue;
    Tween _Sequence;
    /// The menu manager has been asked, and has yet to show the menu.
    bool _IsOpening = false;
};

} // namespace Vantreel
