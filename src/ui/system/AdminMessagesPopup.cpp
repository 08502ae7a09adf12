/*
 * Holds the game back until the operators' messages are fetched and closed. CheckAndBlockGame is
 * meant to be asked repeatedly: it starts the fetch when _BlockGame is unset, and the callbacks
 * then settle the value. Arrived messages queue in _MessagesToShow, leave it as they are shown,
 * and are marked as read on closing.
 */
#include "ui/system/AdminMessagesPopup.h"

#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(AdminMessagesPopup, type) {
    type.FIELD(Text);
}

bool AdminMessagesPopup::CheckAndBlockGame() {
    const Ref<AdminMessagesPopup> popup = Instance();
    // Without a pop-up nothing could be shown, so the game is not blocked; without a session the
    // answer is still open, so it is.
    if (!popup) {
        return false;
    }
    if (!Session::Instance().IsInitialized()) {
        return true;
    }
    if (!popup->_BlockGame) {
        popup->CheckMessages();
    }
    return popup->_BlockGame.value_or(true);
}

void AdminMessagesPopup::CheckMessages() {
    // Set before the request goes out, so that an answer from a callback is never overwritten by
    // this line.
    _BlockGame = true;
    const TryAdminMessagesResult result = PlayerProfile::Client().RequestAdminMessages(
        {this, &AdminMessagesPopup::OnMessagesReceived}, {this, [this](const auto&) { _BlockGame = false; }});
    if (!result.IsAllowed()) {
        // Neither callback will come, so the next check has to ask again.
        _BlockGame.reset();
    }
}

void AdminMessagesPopup::OnMessagesReceived(const std::vector<Message>& messages) {
    _ReceivedNewMessages = !messages.empty();
    _BlockGame = _ReceivedNewMessages;
    _MessagesToShow.insert(_MessagesToShow.end(), messages.begin(), messages.end());
}

void AdminMessagesPopup::ShowNewMessages() {
    for (const Message& message : _MessagesToShow) {
        Show(message);
    }
    _ReceivedNewMessages = false;
}

void AdminMessagesPopup::OnShowing(const Message& message) {
    Super::OnShowing(message);
    if (const auto shown = std::ranges::find(_MessagesToShow, message.Id, &Message::Id);
        shown != _MessagesToShow.end()) {
        _MessagesToShow.erase(shown);
    }
    Text->SetText(message.Text);
}

void AdminMessagesPopup::OnClosing() {
    Super::OnClosing();
    PlayerProfile::Client().RequestMarkMessageAsRead(_Model.Id);
    // The game stays blocked while further messages wait; closing with an empty queue releases it.
    _BlockGame = !_MessagesToShow.empty();
}

} // namespace Vantreel
