#pragma once

#include "framework/Vantreel.h"
#include "metagame/items/BaseGameItem.h"
#include "ui/menus/items/UIItemDataSetter.h"
#include "ui/system/IntroTrapZombieScreen.h"

namespace Vantreel {

class LocalizeTextAssigner;
class ShipWorldUIGameItemView;
class UIButtonBase;
struct PlayerStateChangedEvent;

/// The widget over one ship part. It shows what goes on with the items whose upgrades that part provides.
class ShipPartWorldUIInstance final : public SceneBehaviour {
    REFLECTED(ShipPartWorldUIInstance, SceneBehaviour);

public:
    Ref<UIButtonBase> SlectButton;
    Ref<ShipWorldUIGameItemView> GameItemVC;
    Ref<LocalizeTextAssigner> ShipMenuName;
    UIItemDataSetter ItemData;
    /// Shown while one of the items can be upgraded.
    Ref<SceneObject> UpgradesAvailable;
    /// Shown while items wait to be collected.
    Ref<SceneObject> UnlockItemsCountainer;
    Ref<LocalizeTextAssigner> UnlockItemsCount;
    // The titles of the bridge, the workbench, the foundry and the laboratory.
    Ref<LocalizeTextAsset> Ship;
    Ref<LocalizeTextAsset> Weapons;
    Ref<LocalizeTextAsset> Traps;
    Ref<LocalizeTextAsset> Consumable;

    /// With the part's own item.
    void Init(const Shared<BaseGameItem>& item);
    void Lock();
    void Unlock();
    /// Their upgrades have finished unseen. Empty while another one runs.
    const std::vector<Shared<BaseGameItem>>& CurrWaitForCollectItem() const { return _CurrWaitForCollectItem; }

    /// A trap that the player has just got, and has not seen yet.
    static bool IsIntroduction(const BaseGameItem& item);
    /// The intro screen of such a trap, from its first level.
    static IntroTrapZombieScreen::Model Introduction(const Shared<BaseGameItem>& trap);

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;
    void OnPlayerStateChanged(const PlayerStateChangedEvent&) { Refresh(); }
    void OnSomeItemHasUpgradeConfirmed(const BaseGameItem::UpgradeConfirmedEvent&);

    void ShowTitle();
    void TrackItems();
    void QueueIntroductions() const;
    void Refresh();
    void UpdateGameItemsUI();

    Shared<BaseGameItem> _Item;
    EItemType _UpgradeItemCategory = EItemType::None;
    std::vector<Shared<BaseGameItem>> _TrackedGameItems;
    std::vector<Shared<BaseGameItem>> _CurrWaitForCollectItem;
    bool _IsSomeItemUpgrading = false;
    /// Seconds since the last update during an upgrade.
    float _Timer = 0.0f;
};

} // namespace Vantreel
