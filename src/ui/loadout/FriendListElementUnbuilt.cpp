/*
 * Weak fallbacks for the friends row, which ordinary definitions of the same functions replace at
 * link time; OnlineState and SetModel report through NotBuiltYet, while the lifecycle methods call
 * the base class.
 */
#include "ui/loadout/FriendListElement.h"

namespace Vantreel {

REFLECT(FriendListElement, type) {}

[[gnu::weak]] auto FriendListElementModel::OnlineState() const -> EActivity {
    NotBuiltYet("FriendListElement::Model::OnlineState");
    return EActivity::Unknown;
}

[[gnu::weak]] void FriendListElement::WhenCreated() {
    Super::WhenCreated();
}

[[gnu::weak]] void FriendListElement::WhenDestroyed() {
    Super::WhenDestroyed();
}

[[gnu::weak]] void FriendListElement::SetModel(const Model&) {
    NotBuiltYet("FriendListElement::SetModel");
}

} // namespace Vantreel
