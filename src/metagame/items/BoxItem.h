#pragma once

#include "metagame/items/AbstractBaseGameItem.h"
#include "metagame/items/BoxItemConfig.h"

namespace Vantreel {

/// A box of cards that the player holds: locked, then opening, then ready.
class BoxItem final : public AbstractBaseGameItem<BoxItemConfig> {
    JSON_RECORD(BoxItem);

public:
    /// When the opening ends; the earliest date until it has begun.
    DateTime BoxOpenedTime;

    GameItemIdentifier ItemId() const override { return _ItemId; }
    void SetItemId(GameItemIdentifier itemId) override { _ItemId = std::move(itemId); }
    bool DoesUpgradeExist() const override { return false; }
    void LinkToConfig(const PlayerProfile* profile) override;
    std::string ToString() const { return _Config ? _Config->Name() : "BoxItem"; }

    /// Never for a premium player.
    bool IsLocked() const;
    bool IsOpeningInProgress() const;
    /// The whole opening time while locked, negative once it has ended, and zero for a premium player.
    TimeSpan OpeningTimeLeft() const;

private:
    GameItemIdentifier _ItemId;
};

} // namespace Vantreel
