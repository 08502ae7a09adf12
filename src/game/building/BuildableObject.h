#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"
#include "metagame/items/CampItem.h"
#include "metagame/profile/OperationResults.h"

namespace Vantreel {

class Actor;
class BuildableConfig;
class BuildableObject;
class TrapUpgradingItemBar;
struct ItemTransactionResponse;
struct PlaceCampItemData;

/// Which camp item a buildable stands for, and where.
class BuildableData {
public:
    BuildableData() = default;
    /// At the item's client placement. Needs a level.
    explicit BuildableData(Shared<CampItem> placedItem);

    Vector3 Pos;
    /// The frame of the last placement write that found no item, or -1.
    int DebugWarningFrame = -1;
    Ref<Vantreel::BuildableObject> BuildableObject;
    /// It has no id between the drag out of the menu and the server's answer.
    Shared<CampItem> PlacedItem;

    GameItemIdentifier ItemId() const { return PlacedItem ? PlacedItem->ItemId() : GameItemIdentifier(); }
    Shared<InventoryItem> TemplateItem() const { return PlacedItem->TemplateItem; }

    // The item's client placement: a level cell, and a yaw in degrees.
    int LevelPosX() const { return PlacedItem->ClientPlacement.PosX; }
    int LevelPosZ() const { return PlacedItem->ClientPlacement.PosZ; }
    float Rotation() const { return PlacedItem->ClientPlacement.Rotation; }
    /// Without an item it only notes the frame.
    void SetPlacement(const CampItem::LevelPlacement& placement);

    /// With `keepOldPosition` the new item takes over the client placement of the old.
    void SetPlacedItem(Shared<CampItem> campItem, bool keepOldPosition);
    /// Follows the profile when that holds another object for the same item.
    void RefreshPlacedItemReference();
};

/// Ties a trap or barricade to its camp item: it writes its place into the item, sends the item's place and sell
/// requests, and follows the item's level, boost and upgrade.
class BuildableObject final : public SceneBehaviour {
    REFLECTED(BuildableObject, SceneBehaviour);

public:
    using BuildableData = Vantreel::BuildableData;

    BuildableData BuildData;
    Ref<BuildableConfig> Config;
    /// Shown only while it is edited in the build phase.
    std::vector<Ref<SceneObject>> BuildModeHelperModels;
    /// The item's level that the object was built for, and its boost level as last seen.
    int VisualizedLevel = -1;
    int BoostLevel = -1;

    Shared<CampItem> GameItem() const { return BuildData.PlacedItem; }
    void SetGameItem(Shared<CampItem> item);
    /// Also true without a `Config`.
    bool IsStatic() const;
    /// The model that the item's level is built from; empty for an unknown configuration.
    static WeakAssetReference TemplateOf(const CampItem& item);

    /// Writes the object's cell and rotation into the item's client placement.
    const BuildableData& UpdateBuildableData();
    /// Moves and turns the object to the stored placement.
    void SetBuildableData(BuildableData data);
    /// Joins it to the barricades around it.
    void UpdateIfNeeded();
    void SetBuildModeModelsVisible(bool isVisible);
    void InitUpgradingBar();
    /// Replaces this trap by one that is built for the item's level.
    void RebuildTrapModel(bool isActive, const Shared<CampItem>& campItem);

    /// No callback runs when the profile refuses either request; the result says so.
    TryPlaceResult SendPlaceCommand(const PlaceCampItemData& placeCampItem,
                                    ResultCallback<ItemTransactionResponse> onSuccess, ResultCallback<> onError);
    void SendSellCommand(ResultCallback<ItemTransactionResponse> onSuccess, ResultCallback<SellCampItemError> onError);

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;
    void OnStartEdit();
    void OnEndEdit();

    void OnPlaceSuccessful(const ItemTransactionResponse& response, const CampItem::LevelPlacement& sent);
    /// Says whether the object was replaced.
    bool CheckItemLevelChanged(const CampItem& newGameItem);
    void BoostLevelChanged(int boostLevel);
    void FollowUpgrade(bool isUpgrading);

    Ref<TrapUpgradingItemBar> _TrapUpgradingItemBar;
    Ref<Actor> _Actor;
};

} // namespace Vantreel
