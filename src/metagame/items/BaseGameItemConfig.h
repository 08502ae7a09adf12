#pragma once

#include "engine/rendering/Sprite.h"
#include "engine/scene/DataAsset.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "metagame/items/ItemLevelData.h"
#include "metagame/items/UpgradeCost.h"

namespace Vantreel {

class ShopItemConfig;

/// The design data of anything that a player can own.
class BaseGameItemConfig : public DataAsset {
    REFLECTED(BaseGameItemConfig, DataAsset);
    JSON_RECORD(BaseGameItemConfig);

public:
    /// The asset's own GUID.
    GameItemConfigIdentifier ConfigId;
    bool IsDeprecated = false;
    EItemType Type = EItemType::None;
    ERarityType RarityType = ERarityType::Common;
    /// Entry i is the step from level i.
    std::vector<UpgradeCost> UpgradeCostsPerLevel;
    EUpgradeType UpgradeType = EUpgradeType::OVER_TIME;
    std::vector<Shared<ItemLevelData>> LevelData;

    /// Invalid for no configuration.
    static GameItemConfigIdentifier IdOf(Ref<const BaseGameItemConfig> config);

    // Each is empty when there is no such entry.
    Shared<ItemLevelData> Get(int index) const;
    Shared<ItemLevelData> GetOrDefault(bool boosted) const;
    Shared<ItemLevelData> Default() const { return Get(0); }
    Ref<LocalizeTextAsset> ItemName() const;

    // An item is presented by its default entry, whatever its level. These throw when it has none.
    std::string GetName() const;
    Ref<LocalizeTextAsset> GetNameLocAsset() const { return Default()->Name; }
    std::string GetDesc() const;
    /// An item has one name and one description, in its default entry, whatever the level asked for: the entries of
    /// its further levels carry what those levels cost and change. Empty for an item without entries.
    std::string GetName(int level) const;
    std::string GetDesc(int level) const;
    Ref<LocalizeTextAsset> GetDescLocAsset() const { return Default()->Desc; }
    WeakAssetReference GetIcon() const { return Default()->ItemIcon; }
    /// The icon's variant with that suffix, if there is one.
    Ref<Sprite> GetIconOrDefault(std::string_view suffix = {}) const;

    /// The product id of the offer that sells this item; empty when there is none.
    std::string LinkedShopItemId() const;
    bool IsPurchaseableOnly() const { return !LinkedShopItemId().empty(); }
    bool IsBoostable() const { return Type == EItemType::Trap; }
    bool UseConfigPrefab() const {
        return Type == EItemType::Weapon || Type == EItemType::Trap || Type == EItemType::Consumable;
    }
    bool IsGachaCard() const;
    /// -1 for a card item whose rarity has no cost table.
    int MaxLevel() const;

    // These read the item's own cost table.
    UpgradeCost GetUpgradeCost(int level) const { return UpgradeCost::StepOf(UpgradeCostsPerLevel, level); }
    bool CanUpgradeWithCards(int level, int cardAmount) const {
        return cardAmount >= GetUpgradeCost(level).CardsAmount;
    }
    /// Without the cards that unlocked the item.
    int GetTotalAmountOfCardsToAchieveLevel(int level) const;

private:
    std::string _Title = "N/A";
    Ref<ShopItemConfig> _LinkedShopItem;
};

} // namespace Vantreel
