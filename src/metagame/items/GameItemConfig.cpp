/*
 * Registers an item's design fields for reflection and a smaller set of them for JSON, decides
 * whether the item starts out locked, and logs levels whose buying or upgrade data is missing.
 */
#include "metagame/items/GameItemConfig.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/BuffTypes.h"

namespace Vantreel {

REFLECT(GameItemConfig, type) {
    type.FIELD(DamageType).FIELD(TutorialLockId).FIELD(TutorialArrowId).FIELD(TutorialArrowIdShipPart);
    type.FIELD(IsStackable).FIELD(BonusText).FIELD(ProsAndCons).FIELD(AmountConfig).FIELD(ActionSessionAmountConfigs);
    type.FIELD(ProvideUpgradeToItem).FIELD(DefaultAmount);
}

JSON_MEMBERS(GameItemConfig, json) {
    json.Extends<BaseGameItemConfig>();
    json.MEMBER(IsStackable, "isStackable");
    json.MEMBER(AmountConfig, "amountConfig");
    json.MEMBER(ProvideUpgradeToItem, "provideUpgradeToItem");
    json.MEMBER(DefaultAmount, "defaultAmount");
    // Goes out only and is never read back. An item without a text yields nullopt, so the null
    // reference is not followed.
    json.WriteOnly("bonusText", [](const GameItemConfig& config) {
        return config.BonusText ? std::optional(config.BonusText->Text()) : std::nullopt;
    });
}

bool GameItemConfig::IsLockedByDefault() const {
    // A gacha item is locked whatever its level data says. Without a default entry, the other
    // items count as unlocked.
    return UpgradeType == EUpgradeType::GACHA || (Default() && Default()->UpdgradeConfig->HasAnyRequirements());
}

void GameItemConfig::Verify() const {
    constexpr std::string_view missing = "Missing {0} for level {1}. Please investigate.";
    int levelNumber = 0;
    for (const Shared<ItemLevelData>& entry : LevelData) {
        // Counts from 1, so the first entry is reported as level 1.
        ++levelNumber;
        if (!entry->BuyConfig) {
            // The requirement is asked for only when a BuyConfig exists, since it is read through
            // that pointer.
            Dbg::Error(this, missing, "BuyConfig", levelNumber);
        } else if (Type == EItemType::Consumable && !entry->BuyConfig->HasInstantPurchaseRequirement()) {
            Dbg::Error(this, "Missing instant purchase requirement. Consumables need an instant purchase requirement.");
        }
        // Independent of the check above, so one level can log two errors.
        if (!entry->UpdgradeConfig) {
            Dbg::Error(this, missing, "UpdgradeConfig", levelNumber);
        }
    }
}

} // namespace Vantreel
