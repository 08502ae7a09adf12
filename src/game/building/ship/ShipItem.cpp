/*
 * Keeps the model of a ship part in step with its inventory item. Each update first tries to find
 * the item; once `GameItemRef` is valid, updates compare levels instead and refresh when something
 * has changed. `Refresh` chooses a prefab and hands it to the `NestedPrefab` on the same object.
 * The connector class shares `Refresh` but copies its level from another part.
 */
#include "game/building/ship/ShipItem.h"

#include "framework/content/GameObjectExtensions.h"
#include "framework/content/NestedPrefab.h"
#include "game/session/GameMain.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

REFLECT(ShipItem, type) {
    type.FIELD(Level).FIELD(ItemConfigReference).FIELD(Level0Model);
}

REFLECT(ShipItemLevelConnector, type) {
    type.FIELD(UseLevelOfItem);
}

Ref<GameItemConfig> ShipItem::ItemConfig() const {
    return ItemConfigReference.Load<GameItemConfig>();
}

void ShipItem::WhenUpdated() {
    if (!GameItemRef.IsValid()) {
        TryInitialize();
        return;
    }
    // When the item goes from level 1 to 2, `Level` becomes 2 and the refresh below follows in the
    // same update.
    if (const Shared<BaseGameItem> item = GameItemRef.Item(); item && item->Level != Level) {
        Level = item->Level;
        _IsDirty = true;
    }
    // The flag is cleared as it is read, so one change causes one refresh.
    if (std::exchange(_IsDirty, false)) {
        Refresh();
    }
}

void ShipItem::TryInitialize() {
    const Ref<GameItemConfig> config = ItemConfig();
    // Nothing has been changed yet, so the next update simply tries again.
    if (!config || !PlayerProfile::Client().IsValid()) {
        return;
    }
    _IsInteractable = true;
    const Shared<InventoryItem> item = PlayerProfile::Camp().FindInventoryItem(config->ConfigId);
    if (!item) {
        if (!GameMain::VisitingOtherCamp()) {
            Dbg::Error(this, "No ItemConfig for ShipItem '%{0}%' set. Please fix it!", GetSceneObject().Name());
        }
        SetEnabled(false);
        return;
    }
    GameItemRef.SetItem(item);
    Refresh();
}

void ShipItem::Refresh() {
    const Ref<GameItemConfig> config = ItemConfig();
    if (!config) {
        return;
    }
    const Ref<NestedPrefab> nested = GetComponent<NestedPrefab>();
    if (!nested) {
        return;
    }
    // Read before the refresh, which may replace the instance; otherwise the new model would lose
    // the layer set on the old one.
    const int layer = nested->Instance ? nested->Instance->GetSceneObject().Layer() : 0;
    const Shared<ItemLevelData> levelData = config->GetOrDefault(/*boosted=*/false);
    nested->Prefab = Level <= 0 && !Level0Model.IsNullOrEmpty() ? Level0Model
                     : levelData                                ? levelData->ItemPrefab()
                                                                : WeakAssetReference();
    nested->RefreshNestedPrefabInstance();
    if (nested->Instance) {
        GameObjectExtensions::SetLayerRecursively(nested->Instance->GetSceneObject(), layer);
    }
}

// Does not call the base version, so `GameItemRef` plays no part here; `Refresh` still needs this
// object's own item config.
void ShipItemLevelConnector::WhenUpdated() {
    if (UseLevelOfItem && UseLevelOfItem->Level != Level) {
        Level = UseLevelOfItem->Level;
        Refresh();
    }
}

} // namespace Vantreel
