/*
 * Searches the inventory first and the camp second, so an inventory item wins if both know the id.
 * Without a match there, the camp's answer is returned unchanged.
 */
#include "metagame/items/PlayerProfileInterfaceExtensions.h"

#include "metagame/items/CampItem.h"
#include "metagame/profile/PlayerProfileInterface.h"

namespace Vantreel {

Shared<BaseGameItem> PlayerProfileInterfaceExtensions::GetItem(const PlayerProfileInterface& profile,
                                                               const GameItemIdentifier& itemId) {
    if (Shared<InventoryItem> item = profile.FindInventoryItem(itemId)) {
        return item;
    }
    return profile.FindCampItem(itemId);
}

} // namespace Vantreel
