#pragma once

#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {

class PlayerHeroSetup;
class PlayerState;

/// What makes an item a playable hero: the weapons that it may carry and how it looks as a companion.
class PlayerHeroConfig final : public DataAsset {
    REFLECTED(PlayerHeroConfig, DataAsset);
    JSON_RECORD(PlayerHeroConfig);

public:
    Ref<BaseGameItemConfig> HeroItem;
    Ref<BaseGameItemConfig> DefaultWeapon;
    WeakAssetReference CompanionPrefab;
    std::vector<Ref<BaseGameItemConfig>> Weapons;

    GameItemConfigIdentifier HeroItemId() const { return BaseGameItemConfig::IdOf(HeroItem); }
    GameItemConfigIdentifier DefaultWeaponId() const { return BaseGameItemConfig::IdOf(DefaultWeapon); }
    bool CanUseWeapon(const GameItemConfigIdentifier& configId) const;
    bool CanUseWeapon(const BaseGameItemConfig& itemConfig) const { return CanUseWeapon(itemConfig.ConfigId); }

    /// The hero with its default weapon, linked to `player`.
    Shared<PlayerHeroSetup> CreateDefaultSetup(const PlayerState& player) const;

    /// Logs what a designer got wrong.
    void Verify() const;
};

} // namespace Vantreel
