/*
 * Keeps an item with its id and looks it up again when the held object is invalid or its id
 * differs.
 */
#include "metagame/items/ItemReference.h"

#include "metagame/items/BaseGameItem.h"
#include "metagame/items/PlayerProfileInterfaceExtensions.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

Shared<BaseGameItem> ItemReference::Item() const {
    const bool isCurrent = _Item && _Item->IsValid() && _Item->ItemId() == _ItemId;
    if (_ItemId.IsValid() && !isCurrent) {
        _Item = PlayerProfileInterfaceExtensions::GetItem(PlayerProfile::Camp(), _ItemId);
    }
    return _Item;
}

void ItemReference::SetItem(Shared<BaseGameItem> item) {
    // After a failed lookup the item is empty but the id remains, so passing an empty item must
    // still clear the id.
    if (!item || item != _Item) {
        _ItemId = item ? item->ItemId() : GameItemIdentifier::Invalid;
        _Item = std::move(item);
    }
}

} // namespace Vantreel
