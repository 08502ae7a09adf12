#pragma once

#include "framework/content/WeakAssetReference.h"
#include "game/actors/BuffTypes.h"
#include "metagame/items/ItemTypes.h"

namespace Vantreel {

class BaseGameItemConfig;

/// The colours, widget templates and timings that the whole UI shares.
class GlobalUIConfig final : public DataAsset {
    REFLECTED(GlobalUIConfig, DataAsset);

public:
    /// Where the label of one ship part stands.
    struct ShipUISetup {
        REFLECTED_VALUE(ShipUISetup);

        WeakAssetReference ItemConfigWeakLink;
        Vector3 Offset1{0.0f, 2.5f, 0.0f};
        Vector3 Offset2{2.0f, 2.0f, 0.0f};
    };

    /// Cost labels turn red when the player cannot pay.
    bool RedCurrencyNumbers = false;

    /// Gacha cards.
    WeakAssetReference GachaCardIconPlain;
    WeakAssetReference GachaCardIconExclaim;
    WeakAssetReference GachaCardIconBranded;
    Color GachaFillColorUpgradePossible = Color::Clear;
    Color GachaFillColorUpgradeNotPossible = Color::Clear;
    Color GachaFillColorMaxed = Color::Clear;
    Color GachaFillColorResourceColor = Color::Clear;
    Color UpgradedLevelTextColor = Color::Clear;
    Color NoGachaRewardsTextColor = Color::Clear;
    Color ResourceCardColor = Color::Clear;
    Color CommonRarityColor = Color::Clear;
    Color RareRarityColor = Color::Clear;
    Color EpicRarityColor = Color::Clear;
    Color LegendaryRarityColor = Color::Clear;

    /// The box that flies to its slot after a fight.
    float GachaFlyingBoxStartScale = 0.2f;
    float GachaFlyingBoxEndScale = 3.0f;

    /// The crates of side missions.
    WeakAssetReference ResourceCrateWidget;
    WeakAssetReference ResourceCrateInfoIcon;
    WeakAssetReference ResourceCrateDefaultIcon;
    WeakAssetReference ResourceCrateGoldenIcon;

    /// The templates of world widgets.
    WeakAssetReference ZombieHealthBarPrefab;
    WeakAssetReference SurvivorHealthBarPrefab;
    WeakAssetReference BarricadeHealthBarPrefab;
    WeakAssetReference TrapHealthBarPrefab;
    WeakAssetReference TrapRechargeBarPrefab;
    WeakAssetReference TrapUpgradeBarPrefab;
    WeakAssetReference AggroBarPrefab;
    WeakAssetReference TapInfoPrefab;
    WeakAssetReference FloatingTextPrefab;
    WeakAssetReference TrapRechargeWidgetPrefab;
    WeakAssetReference CompanionName;
    WeakAssetReference SurvivorName;
    WeakAssetReference IslandMessagesPrefab;
    WeakAssetReference IslandObjectMessagePrefab;

    /// The labels of the ship's parts, and the lines that lead to them.
    WeakAssetReference ShipButtonPrefab;
    WeakAssetReference ShipPartPointerLineMaterial;
    std::vector<ShipUISetup> ShipUIPerItemSetup;
    float WorldShipUI_LineWidth = 0.06f;

    /// Compared with a squared distance.
    float ShowShipUIRadius = 60.0f;

    /// The blur behind menus.
    float BlurSpeed = 4.0f;
    float BlurAmount = 2.0f;

    /// From this much metal on, the trap menu's button glints while the camp has room for a trap.
    int ShowTrapMenuGlintForMetalAmount = 700;

    /// The fight's minimap.
    WeakAssetReference MinimapMaterial;
    Color32 LaneColor{255, 255, 255, 128};
    Color32 LaneActiveColor{255, 165, 0, 128};
    Color32 GateColor{0, 191, 255, 255};
    Color32 GateActiveColor{255, 0, 0, 128};
    Color32 SpawnpointColor{255, 165, 0, 255};
    Color32 ZombieColor{255, 0, 0, 255};
    Color32 PlayerColor{0, 255, 0, 255};
    Color32 PlayerOutlineColor{255, 0, 186, 255};

    /// Damage types.
    Color Acid = Color::Clear;
    Color Electricity = Color::Clear;
    Color Fire = Color::Clear;
    Color Ice = Color::Clear;
    Color Physical = Color::Clear;

    /// Seconds.
    float ShowStarsDelay = 1.0f;
    float ContentOverviewDuration = 1.0f;
    float SecondsForShowConnectionDelayUI = 1.0f;

    /// A companion's speech bubble.
    WeakAssetReference CompanionSpeechWidget;
    float CompanionSpeechDelayInSeconds = 1.0f;
    float CompanionSpeechDurationInSeconds = 2.0f;

    static Ref<GlobalUIConfig> Instance();

    /// The card colour. A currency has its own, whatever its rarity; a missing item is white.
    Color GetRarityColor(Ref<BaseGameItemConfig> itemConfig) const;
    Color GetRarityColor(ERarityType rarity) const;
    bool RarityBorderVisible(Ref<BaseGameItemConfig> itemConfig) const;

    /// Of several types, acid wins, then electricity, fire, ice and physical. Any other is white.
    Color GetDamageTypeColor(EDamageTypeFilter damage) const;

    /// Starts loading the widgets of a fight, so that the first of each appears without a hitch.
    void Preload() const;
};

} // namespace Vantreel
