#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/types/VerticalProgressionCurve.h"
#include "metagame/items/EValueType.h"
#include "metagame/items/ItemPurchaseConfig.h"
#include "metagame/items/ItemTypes.h"

namespace Vantreel {

class ConfigWithPrefabs;
class ConfigWithVerticalProgression;
class LocalizeTextAsset;

/// One level entry of an item: how it is presented, and the rules for buying and upgrading it.
struct ItemLevelData {
    REFLECTED_VALUE(ItemLevelData);
    JSON_RECORD(ItemLevelData);

    /// One statistic on an item screen.
    struct DescriptionValue {
        REFLECTED_VALUE(DescriptionValue);

        /// At level 0, without a boost.
        float Value = 0;
        /// Applied once per boost level; 0 counts as 1.
        float BoostMultiplier = 0;
        EValueType Type = EValueType::None;
        VerticalProgressionCurve VerticalProgression = VerticalProgressionCurve::None;

        bool IsBasic() const { return ToInt(Type) >= 0 && Type < EValueType::SpecialAbilitiesBegin; }
        bool IsSpecial() const {
            return Type >= EValueType::SpecialAbilitiesBegin && Type <= EValueType::SpecialAbilitiesEnd;
        }
        float GetValue(Ref<ConfigWithVerticalProgression> config, int level, int boostLevel) const;
        std::string ToString() const { return ToText(Value); }
    };

    Ref<LocalizeTextAsset> Name;
    Ref<LocalizeTextAsset> Desc;
    float DescriptionDamagePerSecond = 0;
    float DescriptionFireRate = 0;
    std::vector<DescriptionValue> DescValues;
    /// The item's model; it wins over those of `Config`.
    WeakAssetReference CustomItemPrefab;
    Ref<ConfigWithPrefabs> Config;
    WeakAssetReference ItemIcon;
    Shared<ItemPurchaseConfig> BuyConfig = MakeShared<ItemPurchaseConfig>();
    /// For a trap, the rules for boosting it.
    Shared<ItemPurchaseConfig> UpdgradeConfig = MakeShared<ItemPurchaseConfig>();

    WeakAssetReference ItemPrefab() const;
    /// A ship part goes through five models, "_00_" to "_04_", as its level rises.
    WeakAssetReference GetItemPrefab(EItemType type, int level, int maxLevel) const;
    WeakAssetReference GetItemPrefab(const Shared<BaseGameItem>& gameItem) const;

    /// Where the curves of `DescValues` are. It may have to load the model.
    Ref<ConfigWithVerticalProgression> GetVerticalProgressionConfig() const;
};

} // namespace Vantreel
