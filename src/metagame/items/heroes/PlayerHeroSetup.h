#pragma once

#include "metagame/items/InventoryItem.h"
#include "metagame/items/heroes/PlayerHeroConfig.h"
#include "metagame/profile/StateMerger.h"

namespace Vantreel {

struct AvailableCompanion;

/// What one hero takes into a fight: a weapon, two consumables and a companion.
class PlayerHeroSetup final : public IMergeableState<PlayerHeroSetup> {
    JSON_RECORD(PlayerHeroSetup);

public:
    /// The hero who comes along, and whose it is.
    struct CompanionSetup {
        JSON_RECORD(CompanionSetup);

        GameItemConfigIdentifier CompanionConfigId;
        /// Empty for a default companion.
        std::string PlayerId;
        int HeroLevel = 1;

        std::string CompanionId() const;
    };

    static constexpr int ConsumableSlotCount = 2;

    Shared<CompanionSetup> SelectedCompanion;
    /// By slot; an empty slot travels as null.
    std::vector<std::optional<std::string>> ConsumableConfigIds;
    GameItemConfigIdentifier HeroConfigId;
    GameItemConfigIdentifier SelectedWeaponConfigId;

    // Found by `LinkToPlayer`.
    Shared<InventoryItem> Hero;
    Shared<InventoryItem> SelectedWeapon;
    /// Without gaps, so a position need not be a slot.
    std::vector<Shared<InventoryItem>> Consumables;
    Ref<GameItemConfig> SelectedWeaponConfig;
    Ref<PlayerHeroConfig> Config;

    PlayerHeroSetup() = default;
    PlayerHeroSetup(GameItemConfigIdentifier heroConfigId, GameItemConfigIdentifier selectedWeaponConfigId)
        : HeroConfigId(std::move(heroConfigId)), SelectedWeaponConfigId(std::move(selectedWeaponConfigId)) {}

    /// The item exists, is linked and is of that type.
    static bool CheckItem(const Shared<InventoryItem>& item, EItemType expectedType);
    /// 0 without an item. A level below 1 stands for the item's own.
    static int GetWeightedBasePowerRatingForItem(const Shared<InventoryItem>& item, bool isCompanion = false,
                                                 int level = 0);

    // The caller links the setup after changing it.
    void ChangeHeroTo(GameItemConfigIdentifier heroConfigId) { HeroConfigId = std::move(heroConfigId); }
    void ChangeWeaponTo(GameItemConfigIdentifier weaponConfigId) { SelectedWeaponConfigId = std::move(weaponConfigId); }
    /// Throws for a slot that does not exist.
    void SetConsumable(const GameItemConfigIdentifier& newConsumable, int slot);
    void SelectCompanion(const AvailableCompanion& companion);
    /// A default companion; none for an invalid id.
    void SelectCompanion(const GameItemConfigIdentifier& newCompanion);
    void ClearCompanion() { SelectedCompanion = nullptr; }

    GameItemConfigIdentifier GetConsumableConfigId(int slot) const;
    Ref<GameItemConfig> GetConsumableConfig(int slot) const;
    // Invalid or empty without a companion.
    GameItemConfigIdentifier SelectedCompanionConfigId() const;
    std::string SelectedCompanionPlayerId() const {
        return SelectedCompanion ? SelectedCompanion->PlayerId : std::string();
    }
    std::string SelectedCompanionId() const {
        return SelectedCompanion ? SelectedCompanion->CompanionId() : std::string();
    }

    void LinkToPlayer(const PlayerState& player);
    /// Becomes the player's setup for that hero, else the hero's defaults. True for a stored setup that was usable as
    /// it stood.
    bool DefaultOrUpdateFrom(const PlayerState& player, GameItemConfigIdentifier heroConfigId);
    /// What was linked stays until the next linking.
    void Reset();
    /// The hero's default weapon, with the consumables and the companion that the local player has selected.
    void Init(const PlayerHeroConfig& heroConfig);
    /// Replaces a weapon that the hero may not carry; true when it did.
    bool Cleanup(const PlayerState& player);

    /// Against the horde that the local player is about to fight.
    int GetLoadoutPowerRating() const;

    void UpdateFrom(const PlayerHeroSetup& mergeable) override;
    int CompareId(const PlayerHeroSetup& mergeable) const override {
        return HeroConfigId.CompareTo(mergeable.HeroConfigId);
    }
    void Invalidate() override { HeroConfigId.Reset(); }

private:
    CompanionSetup& EnsureCompanion();
    int CompanionPowerRating(const PlayerProfile& profile) const;
};

} // namespace Vantreel
