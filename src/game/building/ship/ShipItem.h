#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"
#include "metagame/items/ItemReference.h"

namespace Vantreel {

class GameItemConfig;

/// Shows the model of one ship part, for the level that it has in the camp that is shown.
class ShipItem : public SceneBehaviour {
    REFLECTED(ShipItem, SceneBehaviour);

public:
    int Level = 1;
    WeakAssetReference ItemConfigReference;
    /// Shown at level 0, if there is one.
    WeakAssetReference Level0Model;
    /// Invalid until the profile has arrived.
    ItemReference GameItemRef;

    Ref<GameItemConfig> ItemConfig() const;
    bool IsInteractable() const { return _IsInteractable; }
    void Lock() { _IsInteractable = false; }
    void Unlock() { _IsInteractable = true; }

protected:
    void WhenUpdated() override;
    void Refresh();

private:
    void TryInitialize();

    bool _IsDirty = true;
    bool _IsInteractable = false;
};

/// A model that takes its level from another part.
class ShipItemLevelConnector final : public ShipItem {
    REFLECTED(ShipItemLevelConnector, ShipItem);

public:
    Ref<ShipItem> UseLevelOfItem;

private:
    void WhenUpdated() override;
};

} // namespace Vantreel
