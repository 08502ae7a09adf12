#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class InventoryItem;

/// A list entry for one item of a ship part: its icon and level or, while it is locked, a silhouette.
class ShipUnlockElement final : public SceneBehaviour {
    REFLECTED(ShipUnlockElement, SceneBehaviour);

public:
    /// One child per level, each with a child "Active".
    Ref<Transform> LevelBallsBar;
    Ref<TextLabel> CompletedTxt;
    Ref<Image> Icon;
    Ref<Image> SelectedIcon;
    Ref<Image> HiddenTrapIcon;
    Ref<Image> HiddenWeaponeIcon;
    Callback<void(ShipUnlockElement&)> OnSelected;
    Callback<void(ShipUnlockElement&)> OnUnselected;

    Shared<InventoryItem> GameItem() const { return _GameItem; }
    bool IsMonoLevelItem() const;
    bool IsLocked() const;

    void SetLevel(int level);
    /// Without an item it shows the last one anew.
    void UpdateData(const Shared<InventoryItem>& item);
    void Unselect();

private:
    void WhenCreated() override;
    void WhenStarted() override { UpdateSelectedIcon(); }
    void OnClick();
    void UpdateSelectedIcon();

    std::vector<Ref<Transform>> _LevelBalls;
    Shared<InventoryItem> _GameItem;
    bool _IsSelected = false;
};

} // namespace Vantreel
