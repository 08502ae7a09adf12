#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/content/WeakAssetReference.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "metagame/shop/ETriggerType.h"

namespace Vantreel {

class BaseGameItemConfig;
class IslandConfig;
class LocalizeTextAsset;
class ShopItemConfig;

/// Makes an offer a special one: whom the server opens it to, and at which moments the client shows its banner.
class TargetConfig final : public DataAsset {
    REFLECTED(TargetConfig, DataAsset);
    JSON_RECORD(TargetConfig);

public:
    ENUM(ELayoutType, LayoutA, LayoutB, LayoutC);
    ENUM(ESpenderType, All, NonSpender, Spender);

    /// A holding of an item. -1 stands for any.
    struct ItemDependency {
        REFLECTED_VALUE(ItemDependency);
        JSON_RECORD(ItemDependency);

        Ref<BaseGameItemConfig> ItemConfig;
        int Amount = -1;
        int Level = -1;

        GameItemConfigIdentifier ItemConfigId() const;
        void SetItemConfigId(const GameItemConfigIdentifier& id);
    };

    /// A number of purchases of another offer. -1 stands for any.
    struct PurchaseDependency {
        REFLECTED_VALUE(PurchaseDependency);
        JSON_RECORD(PurchaseDependency);

        Ref<Vantreel::ShopItemConfig> ShopItemConfig;
        int Amount = -1;

        std::string ShopItemConfigId() const;
        void SetShopItemConfigId(const std::string& guid);
    };

    /// An island that the player has finished.
    struct FinishedIsland {
        REFLECTED_VALUE(FinishedIsland);
        JSON_RECORD(FinishedIsland);

        Ref<IslandConfig> FinishedIslandConfig;
    };

    /// One end of the range of players that the server opens the offer to.
    struct TargetBound {
        REFLECTED_VALUE(TargetBound);
        JSON_RECORD(TargetBound);

        int LimitOfSpendingInUSD = 0;
        int HordeWins = 0;
        int HordeLoses = 0;
        int RescuedSurvivorsOnCurrentIsland = 0;
        std::vector<ItemDependency> ItemDependencies;
        std::vector<PurchaseDependency> PurchaseDependencies;
        std::vector<FinishedIsland> FinishedIslands;
        int LogInsSinceCreation = 0;
        float TimeSincePlayerCreationInDays = 0;
    };

    /// An island on which a trigger holds.
    struct ValidIsland {
        REFLECTED_VALUE(ValidIsland);
        JSON_RECORD(ValidIsland);

        Ref<IslandConfig> ValidIslandConfig;
    };

    /// A camp level, from its n-th battle on.
    struct CampLevelBattleTrigger {
        REFLECTED_VALUE(CampLevelBattleTrigger);
        JSON_RECORD(CampLevelBattleTrigger);

        int CampLevel = 0;
        int BattleNumber = 0;
    };

    /// The battles of one unfinished island at which a trigger holds; none stands for all.
    struct ValidCampLevelBattle {
        REFLECTED_VALUE(ValidCampLevelBattle);
        JSON_RECORD(ValidCampLevelBattle);

        Ref<IslandConfig> ValidIslandConfig;
        std::vector<CampLevelBattleTrigger> CampLevelBattleTriggers;
    };

    /// A moment at which the offer may be shown.
    struct Trigger {
        REFLECTED_VALUE(Trigger);
        JSON_RECORD(Trigger);

        ETriggerType Type = ETriggerType::IslandViewEntered;
        /// 0: only once. 1: every time.
        int Frequency = 0;
        /// When there are any, the battles play no part.
        std::vector<ValidIsland> ValidIslands;
        std::vector<ValidCampLevelBattle> ValidCampLevelBattles;
        /// At least.
        int RescuedSurvivorsOnCurrentIsland = 0;
    };

    WeakAssetReference BannerSprite;
    Ref<LocalizeTextAsset> ContentText;
    ELayoutType LayoutType = ELayoutType::LayoutA;
    /// In place of buying it directly.
    bool OpenShopOnTap = false;

    ESpenderType SpenderType = ESpenderType::All;
    TargetBound LowerBound;
    TargetBound UpperBound;
    /// 0 for no limit.
    int OfferDurationInHours = 0;
    std::string CountriesIncluded;
    std::string CountriesExcluded;

    /// Of several offers that qualify, the highest is shown.
    int TriggerPrio = 0;
    /// Built from the authored list, in which a later trigger replaces an earlier one of its type.
    OrderedMap<ETriggerType, Trigger> TriggerMap;
    /// Between two showings.
    int CooldownInMinutes = 0;
    /// Counted from the lower bound's log-ins; 0 for every log-in.
    int EveryXLogIns = 0;

    bool HasTrigger(ETriggerType type) const { return TriggerMap.contains(type); }
    /// 0 without such a trigger.
    int GetTriggerFrequency(ETriggerType type) const;

    /// Sorts the authored triggers, and logs each that repeats a type.
    void Verify();

private:
    void OnAfterDeserialize();

    std::vector<Trigger> _Triggers;
};

} // namespace Vantreel
