/*
 * Lights a shop tab when the shop's current section equals the tab's own, and passes taps on to
 * the shop. SetModel and ManualSetup store the category before the state is set, because SetState
 * and OnClicked decide by it. Init precedes each state change here, so a tab can take its model
 * before its creation hook.
 */
#include "ui/shop/store/TabListElement.h"

#include "app/config/GlobalSoundConfig.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/audio/SoundManager.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIList.h"
#include "ui/shop/store/ShopUi.h"

namespace Vantreel {

REFLECT(TabListElement, type) {
    type.FIELD(State)
        .FIELD(_Title)
        .FIELD(_NotificationIcon)
        .FIELD(_ActiveTimer)
        .FIELD(_InactiveTimer)
        .FIELD(_LayoutElement)
        .HANDLER(OnClicked);
}

REFLECT(TabListHandler, type) {
    type.FIELD(_ActiveCategory).FIELD(_TabList);
}

void TabListElement::WhenCreated() {
    Super::WhenCreated();
    Init();
}

void TabListElement::Init() {
    // A list may give an element its model before the element's own creation step has run.
    if (!_ActivityState) {
        _ActivityState = ActivityState<EState>(State);
    }
}

void TabListElement::SetModel(const CategoryTabItem& item) {
    Init();
    _Category = item.Category;
    UIExtensions::SetText(_Title, item.localizedTitle);
    SetState(item.ActiveCategory);
}

void TabListElement::ManualSetup() {
    Init();
    // With None as its category, the tab takes the front page branch in OnClicked, and
    // SetState(None) would light it. The state is set directly here, which leaves badge and timers
    // as they are.
    _Category = ShopCategory::None;
    _ActivityState.SetState(EState::Inactive);
}

void TabListElement::SetState(ShopCategory active) {
    Init();
    const Ref<ShopUi> shop = ShopUi::Instance();
    const bool isCardsTab = _Category == ShopCategory::Cards;
    // Selecting the cards section by any route clears the notice, not just a tap. This comes
    // before the badge below asks the shop for new cards.
    if (isCardsTab && active == ShopCategory::Cards && shop) {
        shop->HideNewCardsAvailableNotification();
    }
    _ActivityState.SetState(active == _Category ? EState::Active : EState::Inactive);
    if (_NotificationIcon) {
        _NotificationIcon->SetActive(isCardsTab && shop && shop->HasNewCardsToOffer() > 0);
    }
    // Timers are only ever switched off here; on the cards tab they keep the state they have.
    if (!isCardsTab) {
        for (const Ref<SceneObject>& timer : {_ActiveTimer, _InactiveTimer}) {
            if (timer) {
                timer->SetActive(false);
            }
        }
    }
}

void TabListElement::OnClicked() {
    const Ref<ShopUi> shop = ShopUi::Instance();
    if (!shop) {
        return;
    }
    if (_Category == ShopCategory::None) {
        // The home tab leads back to the front page, which a plain selection of a section would leave hidden.
        shop->ChangeTab(ShopUiModel(ShopCategory::None), true);
    } else {
        shop->TabClicked(_Category, false, {});
    }
    SoundManager::Play(GlobalSoundConfig::Instance()->TabTapSound, Vector3());
    if (_Category == ShopCategory::Cards) {
        shop->HideNewCardsAvailableNotification();
    }
}

} // namespace Vantreel
