#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIListElement.h"

namespace Vantreel {

class LocalizeTextAsset;
class LocalizeTextAssigner;
class UIButtonBase;

/// One tab of a row.
struct TabElementModel {
    TabElementModel() = default;
    TabElementModel(int tabIdx, Ref<LocalizeTextAsset> localizedNameAsset, Callback<void(int)> onSetTab,
                    int newNotifications)
        : TabIdx(tabIdx),
          LocalizedNameAsset(localizedNameAsset),
          Notifications(newNotifications),
          _SelectTab(std::move(onSetTab)) {}

    int TabIdx = 0;
    /// The selected tab; the owning menu sets it.
    bool IsActive = false;
    Ref<LocalizeTextAsset> LocalizedNameAsset{};
    int Notifications = 0;
    /// Called with `TabIdx`.
    Callback<void(int)> _SelectTab{};
};

/// A tab of a row of tabs: a title, a click area and a badge with a count.
class TabElement final : public UIListElement<TabElementModel> {
    REFLECTED(TabElement, UIListElement<TabElementModel>);

public:
    using Model = TabElementModel;

    ENUM(EState, Active, Inactive);

    std::vector<Ref<LocalizeTextAssigner>> Title;
    Ref<UIButtonBase> OnClickBtn;
    std::vector<Ref<SceneObject>> NotificationIcon;
    std::vector<Ref<LocalizeTextAssigner>> NotificationAmount;
    ActivityStateProperty<EState> ItemState;

    /// Calls the model's action, unless this is the active tab.
    void OnSelect();

    const Model& Data() const { return _Data; }

private:
    void WhenCreated() override;
    void SetModel(const Model& model) override;

    Model _Data;
    ActivityState<EState> _ItemState;
};

} // namespace Vantreel
