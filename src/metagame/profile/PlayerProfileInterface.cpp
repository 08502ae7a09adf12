/*
 * Narrows a player's camp items to one camp by comparing CampLayoutId with the given id; an id
 * that matches nothing yields an empty list or a count of 0.
 */
#include "metagame/profile/PlayerProfileInterface.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "metagame/items/CampItem.h"

namespace Vantreel {

std::vector<Shared<CampItem>> PlayerProfileInterface::GetCampItems(std::string_view campId) const {
    // This has to be a copy, because erase_if removes entries from it.
    std::vector<Shared<CampItem>> items = CampItems();
    std::erase_if(items, [&](const Shared<CampItem>& item) { return item->CampLayoutId != campId; });
    return items;
}

int PlayerProfileInterface::GetCampItemCount_FindWithoutBarricades(std::string_view campId) const {
    const Ref<GameItemConfig> barricade = MetaGameGlobalConfig::Instance()->BarricadeConfig;
    return static_cast<int>(std::ranges::count_if(CampItems(), [&](const Shared<CampItem>& item) {
        return item->CampLayoutId == campId && item->Config() != barricade;
    }));
}

} // namespace Vantreel
