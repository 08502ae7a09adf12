/*
 * Confirms a sale: OnShowing keeps the model's callback and asks the item what it pays, and
 * OKClicked later runs that callback. An empty reward list switches the menu to its Free state and
 * text.
 */
#include "ui/campbuilding/SellTrapMenu.h"

#include "app/config/GlobalSoundConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/SafeDelegate.h"
#include "metagame/items/CampItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIList.h"
#include "ui/shop/rewards/RewardListElement.h"

namespace Vantreel {

REFLECT(SellTrapMenu, type) {
    type.FIELD(State).FIELD(SellTextLoca).FIELD(SellFreeTextLoca).FIELD(ResourceListView).HANDLER(OKClicked);
}

void SellTrapMenu::WhenCreated() {
    Super::WhenCreated();
    // Wraps the State property, so it must run before OnShowing sets a state.
    _WidgetState = ActivityState<WidgetState>(State);
}

void SellTrapMenu::OnShowing(const Model& model) {
    Super::OnShowing(model);
    _OnOK = model.OkPressed;
    // Reset first, since a previous showing may have left Free; without an item the menu stays
    // Normal with an empty list.
    _WidgetState.SetState(WidgetState::Normal);
    std::vector<GameItemReward> rewards;
    if (model.CampItem) {
        const CampItem& item = *model.CampItem;
        if (SellTextLoca) {
            SellTextLoca->SetDefaultLocaWithArgs({item.Name(), item.Level});
        }
        item.GetSellValue(PlayerProfile::Client(), rewards);
        if (rewards.empty()) {
            _WidgetState.SetState(WidgetState::Free);
            if (SellFreeTextLoca) {
                SellFreeTextLoca->SetDefaultLocaWithArgs({item.Name(), item.Level});
            }
        }
    }
    if (ResourceListView) {
        ResourceListView->Show(RewardListElement::ConvertToModel(rewards));
    }
}

void SellTrapMenu::OKClicked() {
    SoundManager::Play(GlobalSoundConfig::Instance()->SellSound, Vector3());
    // The sale itself is left to the callback, which runs before Close.
    SafeCall(_OnOK);
    Close();
}

} // namespace Vantreel
