/*
 * Ties the shared UI settings to their asset and answers the colour questions that widgets ask of
 * them. The reflection blocks register the fields by name, and Instance hands out the one shared
 * object. The colour lookups only read those fields and fall back to white when nothing matches.
 * Preload goes through a chosen set of the widget references and starts their loading.
 */
#include "ui/menus/GlobalUIConfig.h"

#include "framework/content/ContentManager.h"
#include "framework/core/Globals.h"
#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {

REFLECT(GlobalUIConfig::ShipUISetup, type) {
    type.FIELD(ItemConfigWeakLink).FIELD(Offset1).FIELD(Offset2);
}

// Names must match the members of the class, and a new setting has to be added here as well to be
// known to reflection.
REFLECT(GlobalUIConfig, type) {
    type.FIELD(RedCurrencyNumbers).FIELD(GachaCardIconPlain).FIELD(GachaCardIconExclaim).FIELD(GachaCardIconBranded);
    type.FIELD(GachaFillColorUpgradePossible).FIELD(GachaFillColorUpgradeNotPossible).FIELD(GachaFillColorMaxed);
    type.FIELD(GachaFillColorResourceColor).FIELD(UpgradedLevelTextColor).FIELD(NoGachaRewardsTextColor);
    type.FIELD(ResourceCardColor).FIELD(CommonRarityColor).FIELD(RareRarityColor).FIELD(EpicRarityColor);
    type.FIELD(LegendaryRarityColor).FIELD(GachaFlyingBoxStartScale).FIELD(GachaFlyingBoxEndScale);
    type.FIELD(ResourceCrateWidget).FIELD(ResourceCrateInfoIcon).FIELD(ResourceCrateDefaultIcon);
    type.FIELD(ResourceCrateGoldenIcon).FIELD(ZombieHealthBarPrefab).FIELD(SurvivorHealthBarPrefab);
    type.FIELD(BarricadeHealthBarPrefab).FIELD(TrapHealthBarPrefab).FIELD(TrapRechargeBarPrefab);
    type.FIELD(TrapUpgradeBarPrefab).FIELD(AggroBarPrefab).FIELD(TapInfoPrefab).FIELD(FloatingTextPrefab);
    type.FIELD(TrapRechargeWidgetPrefab).FIELD(CompanionName).FIELD(SurvivorName).FIELD(IslandMessagesPrefab);
    type.FIELD(IslandObjectMessagePrefab).FIELD(ShipButtonPrefab).FIELD(ShipPartPointerLineMaterial);
    type.FIELD(ShipUIPerItemSetup).FIELD(WorldShipUI_LineWidth).FIELD(ShowShipUIRadius).FIELD(BlurSpeed);
    type.FIELD(BlurAmount).FIELD(ShowTrapMenuGlintForMetalAmount).FIELD(MinimapMaterial).FIELD(LaneColor);
    type.FIELD(LaneActiveColor).FIELD(GateColor).FIELD(GateActiveColor).FIELD(SpawnpointColor).FIELD(ZombieColor);
    type.FIELD(PlayerColor).FIELD(PlayerOutlineColor).FIELD(Acid).FIELD(Electricity).FIELD(Fire).FIELD(Ice);
    type.FIELD(Physical).FIELD(ShowStarsDelay).FIELD(ContentOverviewDuration).FIELD(SecondsForShowConnectionDelayUI);
    type.FIELD(CompanionSpeechWidget).FIELD(CompanionSpeechDelayInSeconds).FIELD(CompanionSpeechDurationInSeconds);
}

// An object created by default holds the initial values from the class, so its rarity and damage
// colours are clear, not white.
GLOBAL(GlobalUIConfig, "Assets/GameDesign/Global_UI_Config.asset", GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<GlobalUIConfig> GlobalUIConfig::Instance() {
    return Globals<GlobalUIConfig>::Instance();
}

// The type is tested before the rarity: an epic currency gets ResourceCardColor, any other epic
// item EpicRarityColor.
Color GlobalUIConfig::GetRarityColor(Ref<BaseGameItemConfig> itemConfig) const {
    if (!itemConfig) {
        return Color::White;
    }
    const bool isCurrency = itemConfig->Type == EItemType::Currency;
    return isCurrency ? ResourceCardColor : GetRarityColor(itemConfig->RarityType);
}

Color GlobalUIConfig::GetRarityColor(ERarityType rarity) const {
    using enum ERarityType;
    switch (rarity) {
    case Common:
        return CommonRarityColor;
    case Rare:
        return RareRarityColor;
    case Epic:
        return EpicRarityColor;
    case Legendary:
        return LegendaryRarityColor;
    }
    // Reached by a value outside the four cases, since the switch has no default.
    return Color::White;
}

// Depends on the item's type alone, not its rarity. The null test comes first, so a missing item
// has no border and is never dereferenced.
bool GlobalUIConfig::RarityBorderVisible(Ref<BaseGameItemConfig> itemConfig) const {
    using enum EItemType;
    return itemConfig && itemConfig->Type != Currency && itemConfig->Type != Special && itemConfig->Type != Gacha;
}

Color GlobalUIConfig::GetDamageTypeColor(EDamageTypeFilter damage) const {
    // The order of the rows is the precedence, so reordering them changes results: fire and ice
    // together give the fire colour. The qualified names are flags, the bare ones the colour
    // members of this class.
    const std::pair<EDamageTypeFilter, Color> byPrecedence[] = {
        {EDamageTypeFilter::Acid, Acid}, {EDamageTypeFilter::Electricity, Electricity}, {EDamageTypeFilter::Fire, Fire},
        {EDamageTypeFilter::Ice, Ice},   {EDamageTypeFilter::Physical, Physical},
    };
    for (const auto& [type, color] : byPrecedence) {
        if (HasFlag(damage, type)) {
            return color;
        }
    }
    return Color::White;
}

// Only starts the loads and does not wait for them. Widgets outside the list, such as
// SurvivorName, are not requested here.
void GlobalUIConfig::Preload() const {
    for (const WeakAssetReference* prefab :
         {&ZombieHealthBarPrefab, &SurvivorHealthBarPrefab, &BarricadeHealthBarPrefab, &TrapHealthBarPrefab,
          &TrapUpgradeBarPrefab, &AggroBarPrefab, &TapInfoPrefab, &FloatingTextPrefab, &TrapRechargeWidgetPrefab,
          &CompanionName}) {
        // A widget left unset in the asset is skipped rather than requested.
        if (!prefab->IsNullOrEmpty()) {
            ContentManager::LoadAsync<SceneObject>(*prefab);
        }
    }
}

} // namespace Vantreel
