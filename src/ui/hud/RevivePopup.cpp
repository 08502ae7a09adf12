/*
 * Runs a timed offer to revive the fallen hero, paid with an inventory item or free during a
 * tutorial. Each showing resets the state and the price, and the per-frame update then holds the
 * time scale at zero and counts down in unscaled time. A click on yes either revives at once,
 * opens the shop when the player holds too little, or sends a request whose callbacks end or
 * reopen the offer. _IsCountdownPause and _WaitingForShop together tell these pending states
 * apart: both set means the shop, only the first means a request. Both outcomes close the popup
 * first and then tell the hero, if there still is one.
 */
#include "ui/hud/RevivePopup.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalSoundConfig.h"
#include "app/config/GlobalTutorialConfig.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/SoundManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/TimeScaleManager.h"
#include "game/actors/hero/Hero.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/economy/MonetizationConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/Tutorial.h"
#include "ui/hud/ActionHud.h"
#include "ui/hud/NotificationArrowController.h"
#include "ui/menus/UIButton.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/system/NetworkErrorPopup.h"

namespace Vantreel {

namespace {

constexpr Color Unaffordable{1.0f, 0.0f, 0.0f};

// The price depends on the current horde's revive counter, so it is looked up afresh for each use
// rather than kept.
ReviveCostItem RevivePrice() {
    const int revives = PlayerProfile::Client().ClientState.GetCounterValue(
        CounterHolder::CounterType::HORDE_REVIVE_COUNT_CURRENT_HORDE);
    return MonetizationConfig::Instance()->GetRevivePurchaseGemCost(revives);
}

// Gives 0 both when the price names no item and when the inventory has no entry for it.
int HeldAmountOf(const ReviveCostItem& price) {
    const Shared<InventoryItem> item =
        price.ItemConfig ? PlayerProfile::Client().FindInventoryItem(price.ItemConfig) : nullptr;
    return item ? item->Amount() : 0;
}

bool IsNetworkErrorShown() {
    const Ref<NetworkErrorPopup> popup = NetworkErrorPopup::Instance();
    return popup && popup->ShowingOrShown();
}

} // namespace

REFLECT(RevivePopup, type) {
    type.FIELD(TimeToRevive)
        .FIELD(ButtonYes)
        .FIELD(ButtonNo)
        .FIELD(TimerText)
        .FIELD(KeyFreeRevivesUsed)
        .HANDLER(OnYesClick)
        .HANDLER(OnReviveRejected);
}

void RevivePopup::WhenCreated() {
    Super::WhenCreated();
    if (const Ref<WindowStyle> window = WindowSettings.WindowInstance(); window && window->CloseButton) {
        window->CloseButton->SetOnClickListener({this, &RevivePopup::OnReviveRejected});
        window->CloseButton->SetActive(true);
    }
}

void RevivePopup::OnShowing() {
    Super::OnShowing();
    // Free only while a tutorial runs and the saved count is below the limit: with a limit of 1, a
    // count of 0 is free and a count of 1 is paid.
    _FreeRevive = Tutorial::IsTutorialActive() &&
                  ServerSavegame::GetInt(KeyFreeRevivesUsed) < GlobalTutorialConfig::Instance()->FreeReviveCount;
    SetUpPrice();
    SetButtonsLive(true);
    _Timer = static_cast<float>(TimeToRevive);
    _IsCountdownPause = false;
    _CloseWhenShown = false;
    _WaitingForShop = false;
    NotificationArrowController::Toggle(false);
}

void RevivePopup::SetUpPrice() {
    if (!ButtonYes) {
        return;
    }
    if (_FreeRevive) {
        ButtonYes->SetLayout(UIButtonStyle::ELayout::Title);
        ButtonYes->SetTitle(Localize(GlobalLocalizationConfigs::Instance()->FreeRevive));
        return;
    }
    const ReviveCostItem price = RevivePrice();
    ButtonYes->SetLayout(UIButtonStyle::ELayout::IconsTitle);
    if (price.ItemConfig) {
        ButtonYes->SetIcon(price.ItemConfig->GetIcon());
    }
    ButtonYes->SetTitle(std::to_string(price.Amount));
    // Holding exactly the price is enough: with a price of 5, a stock of 4 turns the title red and
    // a stock of 5 leaves it white.
    ButtonYes->SetTitleColor(HeldAmountOf(price) < price.Amount ? Unaffordable : Color::White);
}

void RevivePopup::SetButtonsLive(bool live) const {
    for (const Ref<UIButton>& button : {ButtonYes, ButtonNo}) {
        if (button) {
            // OnHidden disables the buttons, so a popup that is shown again has to enable them
            // here, even when they are not to be interactable yet.
            button->SetEnabled(true);
            button->SetInteractable(live);
        }
    }
}

void RevivePopup::CloseOnceShown() {
    if (Visibility() == EMenuVisibility::Showing) {
        _CloseWhenShown = true;
        return;
    }
    Close();
}

void RevivePopup::OnShown() {
    Super::OnShown();
    // A decision made while the popup was coming in is carried out here, and the flag is cleared
    // by the same step.
    if (std::exchange(_CloseWhenShown, false)) {
        Close();
        return;
    }
    // The countdown already runs while the popup comes in, so this may show too much for a moment.
    // With 15 seconds set and 13.2 left, the next update rounds up to 14, finds it below 15 and
    // corrects the text.
    ShowSeconds(TimeToRevive);
    if (TimerText) {
        TimerText->GetSceneObject().SetActive(true);
    }
}

void RevivePopup::ShowSeconds(int seconds) {
    _ShownTime = seconds;
    if (TimerText) {
        TimerText->SetText(Format("{0}", seconds));
    }
}

void RevivePopup::WhenUpdated() {
    // Once a close is waiting, the decision has been made, so neither the countdown nor the
    // stopped time goes on.
    if (!ShowingOrShown() || _CloseWhenShown) {
        return;
    }
    TimeScaleManager::AddScale(0.0f);
    // The offer is live again once the shop has closed, at the price that the player can now pay or not.
    if (_WaitingForShop && !ShopUi::IsShown()) {
        _WaitingForShop = false;
        _IsCountdownPause = false;
        SetUpPrice();
        SetButtonsLive(true);
    }
    // Unscaled time is needed because the popup itself asks for a time scale of zero. A network
    // error on screen also holds the countdown, so the player doesn't lose seconds to it.
    if (!_IsCountdownPause && !IsNetworkErrorShown()) {
        _Timer -= Time::UnscaledDeltaTime();
    }
    if (_Timer <= 0.0f) {
        if (TimerText) {
            TimerText->GetSceneObject().SetActive(false);
        }
        // A pending revive is not declined under the player's feet.
        if (!_IsCountdownPause || _WaitingForShop) {
            OnReviveRejected();
        }
    } else if (const int seconds = static_cast<int>(std::ceil(_Timer)); seconds < _ShownTime) {
        ShowSeconds(seconds);
    }
    if (const Ref<ActionHud> hud = ActionHud::Instance()) {
        hud->ShowGameModeUI();
    }
}

void RevivePopup::OnYesClick() {
    if (_FreeRevive) {
        _FreeRevive = false;
        // The use is counted and saved before the hero is told to get up.
        ServerSavegame::SetInt(KeyFreeRevivesUsed, ServerSavegame::GetInt(KeyFreeRevivesUsed) + 1);
        ServerSavegame::Save();
        OnReviveSuccess();
        return;
    }
    const ReviveCostItem price = RevivePrice();
    SetButtonsLive(false);
    // Set before the request goes out, so that a callback clearing it can't be overridden
    // afterwards, and a decline is ignored until the answer comes.
    _IsCountdownPause = true;
    if (HeldAmountOf(price) < price.Amount) {
        // No request is sent on this path; WhenUpdated sees the shop close, refreshes the price
        // and makes the buttons live again, and the player has to click once more.
        _WaitingForShop = true;
        ShopUi::Show(ShopUiModel(ShopCategory::IapProducts));
        return;
    }
    PlayerProfile::Client().RequestRevivePlayer({this, &RevivePopup::OnReviveSuccess},
                                                {this, &RevivePopup::OnReviveError});
    SoundManager::Play(GlobalSoundConfig::Instance()->UseGemsSound, Vector3::Zero);
}

void RevivePopup::OnReviveSuccess() {
    _IsCountdownPause = false;
    CloseOnceShown();
    // A level that was left meanwhile has no hero to revive.
    if (const Ref<Hero> hero = Hero::Player()) {
        hero->OnReviveDialogueYes();
    }
    NotificationArrowController::Toggle(true);
}

// The popup stays open after a failed request, and the countdown goes on from where it stopped, so
// the player can try again or decline.
void RevivePopup::OnReviveError(RevivePlayerError /*error*/) {
    SetButtonsLive(true);
    _IsCountdownPause = false;
}

void RevivePopup::OnReviveRejected() {
    // While a paid revive is on its way the player has decided already.
    if (_IsCountdownPause && !_WaitingForShop) {
        return;
    }
    CloseOnceShown();
    if (const Ref<Hero> hero = Hero::Player()) {
        hero->OnReviveDialogueNo();
    }
}

void RevivePopup::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& /*event*/) {
    OnReviveRejected();
}

void RevivePopup::OnHidden() {
    Super::OnHidden();
    for (const Ref<UIButton>& button : {ButtonYes, ButtonNo}) {
        if (button) {
            button->SetInteractable(false);
            button->SetEnabled(false);
        }
    }
}

} // namespace Vantreel
