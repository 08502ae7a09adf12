#pragma once

#include "metagame/items/GameItemConfigIdentifier.h"
#include "metagame/items/GameItemIdentifier.h"

namespace Vantreel {

class CampItem;
class InventoryItem;

/// What is known of any player whose camp is shown or played. A look-up without a match gives an empty handle.
class PlayerProfileInterface {
public:
    virtual ~PlayerProfileInterface() = default;

    virtual const std::string& Name() const = 0;
    virtual int CampLevel() const = 0;

    virtual Shared<InventoryItem> FindInventoryItem(const GameItemConfigIdentifier& configId) const = 0;
    virtual Shared<InventoryItem> FindInventoryItem(const GameItemIdentifier& itemId) const = 0;
    virtual Shared<CampItem> FindCampItem(const GameItemIdentifier& itemId) const = 0;

    /// Of all the player's camps.
    virtual const std::vector<Shared<CampItem>>& CampItems() const = 0;
    /// A camp's id is the GUID of its level.
    std::vector<Shared<CampItem>> GetCampItems(std::string_view campId) const;
    int GetCampItemCount_FindWithoutBarricades(std::string_view campId) const;

    virtual GameItemConfigIdentifier SelectedHeroId() const = 0;
    virtual float GetPlayerPower() const = 0;
};

} // namespace Vantreel
