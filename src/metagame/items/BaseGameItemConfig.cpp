/*
 * Binds an item's design data to its asset and to JSON, and answers questions about its
 * presentation and levels. Entry 0 of LevelData is the default, which supplies name, description
 * and icon; entry 1 is the boosted variant. How high an item can go depends on whether it is
 * upgraded with cards, which IsGachaCard decides from type and upgrade type together.
 */
#include "metagame/items/BaseGameItemConfig.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/json/JsonBinding.h"
#include "framework/content/ContentManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/items/economy/GachaGlobalConfig.h"
#include "metagame/shop/ShopItemConfig.h"

namespace Vantreel {

REFLECT(BaseGameItemConfig, type) {
    type.FIELD(ConfigId).FIELD(IsDeprecated).FIELD(Type).FIELD(RarityType).FIELD(UpgradeCostsPerLevel);
    type.FIELD(UpgradeType).FIELD(LevelData).FIELD(_Title).FIELD(_LinkedShopItem);
}

JSON_MEMBERS(BaseGameItemConfig, json) {
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(IsDeprecated, "isDeprecated");
    json.MEMBER(Type, "type");
    json.MEMBER(RarityType, "RarityType");
    json.MEMBER(UpgradeCostsPerLevel, "upgradeCostsPerLevel");
    json.MEMBER(UpgradeType, "upgradeType");
    json.MEMBER(LevelData, "levelConfig");
    json.MEMBER(_Title, "title");
    // The offer goes out as its product id, and nothing is read back into the reference.
    json.WriteOnly("linkedShopItemId", [](const BaseGameItemConfig& config) {
        return config._LinkedShopItem ? std::optional(config.LinkedShopItemId()) : std::nullopt;
    });
}

GameItemConfigIdentifier BaseGameItemConfig::IdOf(Ref<const BaseGameItemConfig> config) {
    return config ? config->ConfigId : GameItemConfigIdentifier();
}

Shared<ItemLevelData> BaseGameItemConfig::Get(int index) const {
    return index >= 0 && index < std::ssize(LevelData) ? LevelData[index] : nullptr;
}

// An item with a single entry gives that entry for boosted too; one without entries gives null.
Shared<ItemLevelData> BaseGameItemConfig::GetOrDefault(bool boosted) const {
    const Shared<ItemLevelData> entry = boosted ? Get(1) : nullptr;
    return entry ? entry : Default();
}

Ref<LocalizeTextAsset> BaseGameItemConfig::ItemName() const {
    return Default() ? Default()->Name : nullptr;
}

std::string BaseGameItemConfig::GetName() const {
    return Localize(GetNameLocAsset());
}

std::string BaseGameItemConfig::GetDesc() const {
    return Localize(GetDescLocAsset());
}

std::string BaseGameItemConfig::GetName(int /*level*/) const {
    return Default() ? GetName() : std::string();
}

std::string BaseGameItemConfig::GetDesc(int /*level*/) const {
    return Default() ? GetDesc() : std::string();
}

Ref<Sprite> BaseGameItemConfig::GetIconOrDefault(std::string_view suffix) const {
    const WeakAssetReference& icon = Default()->ItemIcon;
    // The variant is looked up before loading, so a missing one leads to the plain icon.
    return icon.Load<Sprite>(ContentManager::Exists(icon, suffix) ? suffix : std::string_view());
}

std::string BaseGameItemConfig::LinkedShopItemId() const {
    return _LinkedShopItem ? _LinkedShopItem->ProductId : std::string();
}

bool BaseGameItemConfig::IsGachaCard() const {
    using enum EItemType;
    const bool hasCards = Type == Weapon || Type == Trap || Type == ShipPart || Type == Consumable || Type == Hero;
    return hasCards && UpgradeType == EUpgradeType::GACHA;
}

// Items without cards have one level for each LevelData entry. For card items the feature toggle
// chooses between the item's own cost table and the shared one of its rarity. As entry i is the
// step from level i, an own table of 5 entries leads from level 0 to 5.
int BaseGameItemConfig::MaxLevel() const {
    if (!IsGachaCard()) {
        return static_cast<int>(LevelData.size());
    }
    if (GlobalFeatureToggleConfig::Instance()->UseUpgradeCostsPerItem) {
        return static_cast<int>(UpgradeCostsPerLevel.size());
    }
    return GachaGlobalConfig::Instance()->GetMaxLevel(RarityType);
}

// Adds up the steps from level 1 to the one before the target, leaving out entry 0, which unlocks
// the item. With card amounts 1, 10, 20 and 50, level 3 takes 10 + 20 = 30 and level 1 takes none.
// A level beyond the table gets the sum of the steps there are, here 80.
int BaseGameItemConfig::GetTotalAmountOfCardsToAchieveLevel(int level) const {
    if (!UpgradeCost::VerifyLevel(level)) {
        return 0;
    }
    // The sum is kept in 64 bits, so that large tables are capped at the end instead of
    // overflowing on the way.
    std::int64_t cards = 0;
    for (int step = 1; step < level && step < std::ssize(UpgradeCostsPerLevel); ++step) {
        cards += UpgradeCostsPerLevel[step].CardsAmount;
    }
    return Math::SaturateToInt(static_cast<double>(cards));
}

} // namespace Vantreel
