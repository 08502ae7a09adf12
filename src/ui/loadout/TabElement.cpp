/*
 * Draws a tab from its model and reports clicks to the owner. A click passes on the tab's index
 * but does not change the tab itself: it turns active only when the owner sets a model with
 * `IsActive`.
 */
#include "ui/loadout/TabElement.h"

#include "framework/core/SafeDelegate.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIExtensions.h"

namespace Vantreel {

REFLECT(TabElement, type) {
    type.FIELD(Title).FIELD(OnClickBtn).FIELD(NotificationIcon).FIELD(NotificationAmount).FIELD(ItemState);
}

void TabElement::WhenCreated() {
    Super::WhenCreated();
    // Built from the assigned property before `SetModel` switches it.
    _ItemState = ActivityState<EState>(ItemState);
    if (OnClickBtn) {
        OnClickBtn->OnClick += {this, &TabElement::OnSelect};
    }
}

void TabElement::SetModel(const Model& model) {
    _Data = model;
    UIExtensions::SetText(Title, _Data.LocalizedNameAsset);
    _ItemState.SetState(_Data.IsActive ? EState::Active : EState::Inactive);
    const bool hasNotifications = _Data.Notifications > 0;
    for (const Ref<SceneObject>& icon : NotificationIcon) {
        if (icon) {
            icon->SetActive(hasNotifications);
        }
    }
    // Without notifications the counts stay as they were, hidden with their icons.
    if (hasNotifications) {
        UIExtensions::SetText(NotificationAmount, _Data.Notifications);
    }
}

void TabElement::OnSelect() {
    // Reads the model set last, so clicking the selected tab does not select it again.
    if (!_Data.IsActive) {
        SafeCall(_Data._SelectTab, _Data.TabIdx);
    }
}

} // namespace Vantreel
