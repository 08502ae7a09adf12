/*
 * Maps the targeting rules of an offer to two formats: the reflected fields are those loaded with
 * the asset, and the JSON members are those exchanged with the server. References to items and
 * other offers travel as ids, while those to islands are written but not read back. Once an asset
 * has loaded, the authored trigger list is turned into a map by type, and it is this map, not the
 * list, that goes into the JSON and answers lookups. Verify works on the list alone and leaves the
 * map as it is.
 */
#include "metagame/shop/TargetConfig.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/shop/ShopItemConfig.h"

namespace Vantreel {
namespace {

/// The server knows every island of an offer under this one name.
template <class Record>
void ExportIsland(JsonMembers<Record>& json, Ref<IslandConfig> Record::* island) {
    // The member pointer is captured by copy, so the callback does not depend on this call's
    // arguments.
    json.WriteOnly("finishedIslandConfigId", [island](const Record& record) {
        // An unset island is written as an empty id instead of being dereferenced.
        return record.*island ? (record.*island)->ConfigId() : std::string();
    });
}

} // namespace

REFLECT(TargetConfig::ItemDependency, type) {
    type.FIELD(ItemConfig).FIELD(Amount).FIELD(Level);
}

JSON_MEMBERS(TargetConfig::ItemDependency, json) {
    // Writing asks the getter for an id, and reading hands the id to the setter, which looks the
    // item up in the library again.
    json.Property("itemConfigId", &ItemDependency::ItemConfigId, &ItemDependency::SetItemConfigId);
    json.MEMBER(Amount, "amount");
    json.MEMBER(Level, "level");
}

GameItemConfigIdentifier TargetConfig::ItemDependency::ItemConfigId() const {
    return BaseGameItemConfig::IdOf(ItemConfig);
}

void TargetConfig::ItemDependency::SetItemConfigId(const GameItemConfigIdentifier& id) {
    ItemConfig = GameItemsLibrary::Instance().GetItem(id);
}

REFLECT(TargetConfig::PurchaseDependency, type) {
    type.FIELD(ShopItemConfig).FIELD(Amount);
}

JSON_MEMBERS(TargetConfig::PurchaseDependency, json) {
    json.Property("shopItemConfigId", &PurchaseDependency::ShopItemConfigId, &PurchaseDependency::SetShopItemConfigId);
    json.MEMBER(Amount, "amount");
}

std::string TargetConfig::PurchaseDependency::ShopItemConfigId() const {
    return ShopItemConfig ? ShopItemConfig->GUID : std::string();
}

void TargetConfig::PurchaseDependency::SetShopItemConfigId(const std::string& guid) {
    // The qualified name is needed because the member ShopItemConfig hides the class of the same
    // name inside this struct.
    ShopItemConfig = Vantreel::ShopItemConfig::FindByGuid(guid);
}

REFLECT(TargetConfig::FinishedIsland, type) {
    type.FIELD(FinishedIslandConfig);
}

JSON_MEMBERS(TargetConfig::FinishedIsland, json) {
    ExportIsland(json, &FinishedIsland::FinishedIslandConfig);
}

REFLECT(TargetConfig::TargetBound, type) {
    type.FIELD(LimitOfSpendingInUSD).FIELD(HordeWins).FIELD(HordeLoses).FIELD(RescuedSurvivorsOnCurrentIsland);
    type.FIELD(ItemDependencies).FIELD(PurchaseDependencies).FIELD(FinishedIslands);
    type.FIELD(LogInsSinceCreation).FIELD(TimeSincePlayerCreationInDays);
}

// Both ends of the range use this record, so a key changed here changes for "lowerBound" and
// "upperBound" alike.
JSON_MEMBERS(TargetConfig::TargetBound, json) {
    json.MEMBER(LimitOfSpendingInUSD, "limitOfSpendingInUSD");
    json.MEMBER(HordeWins, "hordeWins");
    json.MEMBER(HordeLoses, "hordeLoses");
    json.MEMBER(RescuedSurvivorsOnCurrentIsland, "rescuedSurvivorsOnCurrentIsland");
    json.MEMBER(ItemDependencies, "itemDependencies");
    json.MEMBER(PurchaseDependencies, "purchaseDependencies");
    json.MEMBER(FinishedIslands, "finishedIslands");
    json.MEMBER(LogInsSinceCreation, "logInsSinceCreation");
    json.MEMBER(TimeSincePlayerCreationInDays, "timeSincePlayerCreationInDays");
}

REFLECT(TargetConfig::ValidIsland, type) {
    type.FIELD(ValidIslandConfig);
}

JSON_MEMBERS(TargetConfig::ValidIsland, json) {
    ExportIsland(json, &ValidIsland::ValidIslandConfig);
}

REFLECT(TargetConfig::CampLevelBattleTrigger, type) {
    type.FIELD(CampLevel).FIELD(BattleNumber);
}

JSON_MEMBERS(TargetConfig::CampLevelBattleTrigger, json) {
    // These keys start with a capital, unlike those of TargetBound; the spelling is part of the
    // format.
    json.MEMBER(CampLevel, "CampLevel");
    json.MEMBER(BattleNumber, "BattleNumber");
}

REFLECT(TargetConfig::ValidCampLevelBattle, type) {
    type.FIELD(ValidIslandConfig).FIELD(CampLevelBattleTriggers);
}

JSON_MEMBERS(TargetConfig::ValidCampLevelBattle, json) {
    ExportIsland(json, &ValidCampLevelBattle::ValidIslandConfig);
    json.MEMBER(CampLevelBattleTriggers, "CampLevelBattleTriggers");
}

REFLECT(TargetConfig::Trigger, type) {
    type.FIELD(Type).FIELD(Frequency).FIELD(ValidIslands).FIELD(ValidCampLevelBattles);
    type.FIELD(RescuedSurvivorsOnCurrentIsland);
}

JSON_MEMBERS(TargetConfig::Trigger, json) {
    json.MEMBER(Type, "type");
    json.MEMBER(Frequency, "frequency");
    json.MEMBER(ValidIslands, "validIslands");
    json.MEMBER(ValidCampLevelBattles, "validCampLevelBattles");
    json.MEMBER(RescuedSurvivorsOnCurrentIsland, "rescuedSurvivorsOnCurrentIsland");
}

REFLECT(TargetConfig, type) {
    type.FIELD(BannerSprite).FIELD(ContentText).FIELD(LayoutType).FIELD(OpenShopOnTap);
    type.FIELD(SpenderType).FIELD(LowerBound).FIELD(UpperBound).FIELD(OfferDurationInHours);
    type.FIELD(CountriesIncluded).FIELD(CountriesExcluded);
    type.FIELD(TriggerPrio).FIELD(_Triggers).FIELD(CooldownInMinutes).FIELD(EveryXLogIns);
    // TriggerMap is not a reflected field, so without this hook it would stay empty after the
    // asset has loaded.
    type.AfterLoad(&TargetConfig::OnAfterDeserialize);
}

// BannerSprite and ContentText are reflected but have no key here, so JSON does not carry them.
JSON_MEMBERS(TargetConfig, json) {
    json.MEMBER(LayoutType, "layoutType");
    json.MEMBER(OpenShopOnTap, "openShopOnTap");
    json.MEMBER(SpenderType, "spenderType");
    json.MEMBER(LowerBound, "lowerBound");
    json.MEMBER(UpperBound, "upperBound");
    json.MEMBER(OfferDurationInHours, "offerDurationInHours");
    json.MEMBER(CountriesIncluded, "countriesIncluded");
    json.MEMBER(CountriesExcluded, "countriesExcluded");
    json.MEMBER(TriggerPrio, "TriggerPrio");
    json.MEMBER(TriggerMap, "triggerMap");
    json.MEMBER(CooldownInMinutes, "cooldownInMinutes");
    json.MEMBER(EveryXLogIns, "everyXLogIns");
}

void TargetConfig::OnAfterDeserialize() {
    // Emptied first, so that a repeated load keeps no types that have left the list.
    TriggerMap.clear();
    for (const Trigger& trigger : _Triggers) {
        // Assignment overwrites: of two entries of one type, with frequency 1 and then 3, the map
        // keeps the one with 3.
        TriggerMap[trigger.Type] = trigger;
    }
}

int TargetConfig::GetTriggerFrequency(ETriggerType type) const {
    const Trigger* trigger = TriggerMap.Find(type);
    // A result of 0 is ambiguous, because a trigger that holds only once has it too; HasTrigger
    // tells the two apart.
    return trigger ? trigger->Frequency : 0;
}

void TargetConfig::Verify() {
    // Sorting puts equal types side by side, so comparing neighbours finds every repeat. The sort
    // is stable so that entries of one type keep their authored order, on which it depends which
    // of them wins in the map.
    std::ranges::stable_sort(_Triggers, std::greater(), &Trigger::Type);
    // Starting at 1 skips empty and single-entry lists. Three entries of one type are logged
    // twice.
    for (std::size_t index = 1; index < _Triggers.size(); ++index) {
        if (_Triggers[index].Type == _Triggers[index - 1].Type) {
            Dbg::Error(this, "Every trigger type is only allowed once per list!");
        }
    }
}

} // namespace Vantreel
