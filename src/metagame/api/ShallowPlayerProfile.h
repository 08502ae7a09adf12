#pragma once

#include "engine/time/DateTime.h"
#include "metagame/items/ItemTypes.h"
#include "metagame/profile/PlayerProfileInterface.h"

namespace Vantreel {

class PlayerState;
struct CombinedCampLayoutPlayerPowerResponse;

/// Says which items of another player's profile the server is to send.
struct ShallowPlayerProfileRequest {
    JSON_RECORD(ShallowPlayerProfileRequest);

    static const ShallowPlayerProfileRequest None;

    bool CampItems = false;
    std::vector<EItemType> InventoryItemTypes;
};

/// The public part of a player's profile, which also serves as the profile of a camp that is played.
class ShallowPlayerProfileResponse final : public PlayerProfileInterface {
    JSON_RECORD(ShallowPlayerProfileResponse);

public:
    ShallowPlayerProfileResponse() = default;
    /// With clones of the state's items.
    explicit ShallowPlayerProfileResponse(const PlayerState& state);

    /// When the profile last changed.
    DateTime LastActivityTimestamp;
    /// Of the kinds that were asked for.
    std::vector<Shared<InventoryItem>> InventoryItems;
    float PlayerPower = 0;
    std::string SelectedHeroConfigId;

    const std::string& Name() const override { return _Name; }
    int CampLevel() const override { return _CampLevel; }
    Shared<InventoryItem> FindInventoryItem(const GameItemConfigIdentifier& configId) const override;
    Shared<InventoryItem> FindInventoryItem(const GameItemIdentifier& itemId) const override;
    Shared<CampItem> FindCampItem(const GameItemIdentifier& itemId) const override;
    const std::vector<Shared<CampItem>>& CampItems() const override { return _CampItems; }
    GameItemConfigIdentifier SelectedHeroId() const override { return GameItemConfigIdentifier(SelectedHeroConfigId); }
    float GetPlayerPower() const override { return PlayerPower; }

    /// Replaces the power and all camp items.
    void PatchWith(const CombinedCampLayoutPlayerPowerResponse& campLayout);
    void LinkToConfig();

private:
    std::string _Name;
    int _CampLevel = 0;
    std::vector<Shared<CampItem>> _CampItems;
};

} // namespace Vantreel
