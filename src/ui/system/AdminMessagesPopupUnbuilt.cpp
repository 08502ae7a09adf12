/*
 * Gives the pop-up's methods weak definitions that only report their own name through NotBuiltYet.
 * Being weak, each gives way at link time to an ordinary definition of the same method.
 */
#include "ui/system/AdminMessagesPopup.h"

namespace Vantreel {

REFLECT(AdminMessagesPopup, type) {}

[[gnu::weak]] auto AdminMessagesPopup::CheckAndBlockGame() -> bool {
    NotBuiltYet("AdminMessagesPopup::CheckAndBlockGame");
    // The empty braces yield false, so a caller is not told to block.
    return {};
}

[[gnu::weak]] void AdminMessagesPopup::ShowNewMessages() {
    NotBuiltYet("AdminMessagesPopup::ShowNewMessages");
}

[[gnu::weak]] void AdminMessagesPopup::OnShowing(const Message&) {
    NotBuiltYet("AdminMessagesPopup::OnShowing");
}

[[gnu::weak]] void AdminMessagesPopup::OnClosing() {
    NotBuiltYet("AdminMessagesPopup::OnClosing");
}

[[gnu::weak]] void AdminMessagesPopup::CheckMessages() {
    NotBuiltYet("AdminMessagesPopup::CheckMessages");
}

[[gnu::weak]] void AdminMessagesPopup::OnMessagesReceived(const std::vector<Message>&) {
    NotBuiltYet("AdminMessagesPopup::OnMessagesReceived");
}

} // namespace Vantreel
