/*
 * Implements the items that stand in a camp, which are made from an inventory item and then
 * boosted on their own. Their level ceiling is the global MaxBoostLevel, and costs and
 * requirements come from the upgrade config. After loading, LinkToConfig restores the config and
 * the template, which the JSON members named here don't include.
 */
#include "metagame/items/CampItem.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Request.h"

namespace Vantreel {

REFLECT(CampItem::LevelPlacement, type) {
    type.FIELD(PosX).FIELD(PosZ).FIELD(Rotation);
}

JSON_MEMBERS(CampItem::LevelPlacement, json) {
    json.MEMBER(PosX, "positionX");
    json.MEMBER(PosZ, "positionY");
    json.MEMBER(Rotation, "itemDirection");
}

JSON_MEMBERS(CampItem, json) {
    json.Extends<BaseGameItem>();
    json.MEMBER(CampLayoutId, "campLayoutId");
    json.MEMBER(Placement, "placement");
}

// The template must not be null, as it is dereferenced at once. Levels are copied, so raising the
// template's level later doesn't change this item.
CampItem::CampItem(const Shared<InventoryItem>& templateItem) : TemplateItem(templateItem) {
    _Config = templateItem->Config();
    ConfigId = templateItem->ConfigId;
    Level = templateItem->Level;
    BoostLevel = templateItem->BoostLevel;
}

void CampItem::SetConfig(Ref<GameItemConfig>) {
    throw DbgVerifyException("CampGameItem configs can't be changed");
}

bool CampItem::IsBusy() const {
    // An item without a valid id is never busy, and no request is looked up for it.
    return _ItemId.IsValid() && Request::IsIdentifierBusy(_ItemId.Id);
}

int CampItem::MaxLevel() const {
    return MetaGameGlobalConfig::Instance()->MaxBoostLevel;
}

bool CampItem::IsBoostAvailable(const PlayerProfile& profile) const {
    // DoesUpgradeExist comes first so that the upgrade config isn't consulted once BoostLevel has
    // reached the maximum.
    return DoesUpgradeExist() && GetUpgradeConfig()->HasAnyRequirements() &&
           GetUpgradeConfig()->IsAvailableFor(profile, this);
}

bool CampItem::IsBoostAffordableFor(const PlayerProfile& profile) const {
    return profile.IsValid() && IsBoostAvailable(profile) && GetUpgradeConfig()->IsAffordableFor(profile, this);
}

PurchaseCost CampItem::GetBoostCost(bool instant) const {
    return GetUpgradeConfig()->CalculateCosts(PlayerProfile::Client(), *this, instant);
}

void CampItem::GetSellValue(const PlayerProfile& profile, std::vector<GameItemReward>& rewards) const {
    ItemPurchaseConfig::GetBuyRequirementsForLevel(profile, *this).GetSpendableCostsAsReward(profile, rewards);
}

float CampItem::GetItemPowerRating(Ref<IslandMissionConfig> currentMissionConfig) const {
    const Ref<MetaGameGlobalConfig> balancing = MetaGameGlobalConfig::Instance();
    if (_Config == balancing->BarricadeConfig) {
        return 0;
    }
    const auto base = static_cast<float>(PlayerProfile::GetBasePowerRatingForItem(Level, RarityType()));
    // Adding 1 keeps an unboosted item at its base rating. With a BoostLevelFactor of 0.1, boost
    // level 3 gives 1.3, so a base of 200 and a weakness factor of 1.5 yield 390.
    const float boostFactor = static_cast<float>(BoostLevel) * balancing->BoostLevelFactor + 1;
    return base * PlayerProfile::GetWeaknessFactor(currentMissionConfig, _Config) * boostFactor;
}

void CampItem::LinkToConfig(const PlayerProfile* profile) {
    TryLinkConfig();
    // A template that is already set is kept, and without a profile there is no inventory to
    // search.
    if (profile && !TemplateItem) {
        TemplateItem = profile->FindInventoryItem(ConfigId);
    }
}

// ClientPlacement is deliberately not among the copied members, so an update leaves the place the
// player has chosen as it is.
void CampItem::UpdateFrom(const BaseGameItem& item) {
    const auto& source = AsKind<CampItem>(item);
    BaseGameItem::UpdateFrom(source);
    _ItemId = source._ItemId;
    CampLayoutId = source.CampLayoutId;
    Placement = source.Placement;
    TemplateItem = source.TemplateItem;
}

} // namespace Vantreel
