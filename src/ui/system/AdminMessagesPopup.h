#pragma once

#include "metagame/api/Responses.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

class LocalizeTextAssigner;

/// Shows the operators' unread messages to this player, one pop-up each, and marks them as read.
class AdminMessagesPopup final : public UIMenu<AdminMessagesPopup, Message> {
    REFLECTED(AdminMessagesPopup, UIMenu<AdminMessagesPopup, Message>);

public:
    Ref<LocalizeTextAssigner> Text;

    /// True until the messages have been fetched and read. The first call in a running session starts the fetch.
    static bool CheckAndBlockGame();

    /// Messages have arrived, and `ShowNewMessages` has not been called for them.
    bool ReceivedNewMessages() const { return _ReceivedNewMessages; }
    void ShowNewMessages();

private:
    void OnShowing(const Message& message) override;
    void OnClosing() override;

    void CheckMessages();
    void OnMessagesReceived(const std::vector<Message>& messages);

    std::vector<Message> _MessagesToShow;
    bool _ReceivedNewMessages = false;
    /// Unset until a fetch has been sent.
    std::optional<bool> _BlockGame;
};

} // namespace Vantreel
