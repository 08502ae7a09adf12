/*
 * Fills one companion card and keeps it current while the companion cools down. SetModel copies
 * the data and calls Refresh, which draws name, level, rarity, portrait, background and scale, and
 * picks the locked or unlocked state from the cool-down. WhenUpdated then redraws the timer during
 * the cool-down and calls Refresh once when it ends. Unlock asks the profile to end the cool-down
 * early, and its reply clears the time in the card's own copy before refreshing. A signal about
 * busy requests keeps the button's busy look in step.
 */
#include "ui/loadout/HeroCompanionListElement.h"

#include "app/config/GlobalConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalSoundConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/SoundManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "game/actors/hero/HeroesCollection.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/PurchaseCost.h"
#include "metagame/items/PurchaseRequirements.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/SessionSignals.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel {

REFLECT(HeroCompanionListElement, type) {
    type.FIELD(ItemData)
        .FIELD(TimerToUnlock)
        .FIELD(BuyCompanionBtn)
        .FIELD(BGVariation)
        .FIELD(BGInactiveVariation)
        .FIELD(RarityLabel)
        .FIELD(RarityFrame)
        .FIELD(ItemState)
        .FIELD(ItemConfig)
        .HANDLER(EXTERNAL_OnTryBuy);
}

namespace {

constexpr float ScaleSeconds = 0.3f;
constexpr float SelectedScale = 1.2f;
constexpr float RestingScale = 0.8f;

PlayerProfile& Profile() {
    return PlayerProfile::Client();
}

// Builds the id that Unlock sends for a companion without a player profile id: the configured
// prefix followed directly by the hero's id, so prefix "p_" and hero "h1" give "p_h1".
std::string DefaultCompanionId(const GameItemConfigIdentifier& heroId) {
    return Format("{0}{1}", GlobalConfig::Instance()->DefaultCompanionPrefix, heroId.Id());
}

} // namespace

void HeroCompanionListElement::WhenCreated() {
    Super::WhenCreated();
    _ItemState = ActivityState<EItemState>(ItemState);
    // Paired with the removal in WhenDestroyed; without that, the signal would keep a handler to a
    // destroyed card.
    Signal<RequestBusyChangedSignal>::Event += {this, &HeroCompanionListElement::BusyChanged};
    if (BuyCompanionBtn) {
        BuyCompanionBtn->SetOnClickListener({this, &HeroCompanionListElement::Unlock});
    }
}

void HeroCompanionListElement::WhenDestroyed() {
    Signal<RequestBusyChangedSignal>::Event -= {this, &HeroCompanionListElement::BusyChanged};
    // SetBuyCompanionButton creates this asset for the card alone, so the card has to destroy it
    // too.
    if (_PurschaiseRequirement) {
        Destroy(*_PurschaiseRequirement);
    }
    Super::WhenDestroyed();
}

void HeroCompanionListElement::SetModel(const Data& model) {
    _Data = model;
    // Works on the card's own copy and has to come before Refresh, which reads the companion.
    _Data.Companion.LinkToConfig();
    if (BuyCompanionBtn) {
        // BusyChanged skips cards that are inactive, so the busy look is brought up to date here
        // whenever the card gets new data.
        BuyCompanionBtn->SetIsBusy(_CompanionUnlockRequestPending());
    }
    Refresh();
}

void HeroCompanionListElement::Refresh() {
    const Ref<BaseGameItemConfig> hero = GameItemsLibrary::Instance().GetItem(_Data.Companion.HeroItemConfigId);
    if (_Data.Companion.PlayerName.empty()) {
        UIExtensions::SetText(ItemData.Name, HeroesCollection::GetFakePlayerName(hero));
    } else {
        UIExtensions::SetText(ItemData.Name, _Data.Companion.PlayerName);
    }
    if (RarityLabel) {
        RarityLabel->SetText(Localize(GlobalLocalizationConfigs::Instance()->LevelX, _Data.Companion.HeroLevel));
    }
    if (RarityFrame) {
        RarityFrame->SetColor(GlobalUIConfig::Instance()->GetRarityColor(hero));
    }
    // Without a hero config the portrait keeps the sprite it had.
    if (hero) {
        UIExtensions::SetSprite(ItemData.LargeIcon, hero->GetIconOrDefault("_Large"));
    }
    UpdateCooldown();
    // Read once, so that the state and the background set below always agree within one refresh.
    const bool resting = _Data.Companion.IsOnCooldown();
    if (resting) {
        _ItemState.SetState(EItemState::Locked);
        // The price and the button are prepared only for a cooling card, as only that one has
        // something to unlock.
        SetBuyCompanionButton();
        SelectVariation(BGInactiveVariation, _Data.Index);
    } else {
        _ItemState.SetState(EItemState::Unlocked);
        SelectVariation(BGVariation, _Data.Index);
    }
    if (_Data.IsSelected) {
        OnBecomeActive();
    } else {
        OnBecomeInactive();
    }
}

// Switches on one object of the list and switches off the others, repeating the variations when
// there are more cards than objects. Null entries are skipped; if the chosen entry is null, no
// object stays on.
void HeroCompanionListElement::SelectVariation(const std::vector<Ref<SceneObject>>& variations, int index) {
    const int count = static_cast<int>(variations.size());
    if (count == 0) {
        return;
    }
    // The remainder of a negative number is negative in C++, hence the second step. With 3
    // variations, index 7 gives 1, and index -1 gives -1, then 2, then 2.
    const int active = ((index % count) + count) % count;
    for (int i = 0; i < count; ++i) {
        if (variations[i]) {
            variations[i]->SetActive(i == active);
        }
    }
}

void HeroCompanionListElement::OnBecomeActive() {
    Tweens::Scale(&GetTransform(), _Data.Companion.IsOnCooldown() ? RestingScale : SelectedScale, ScaleSeconds);
}

void HeroCompanionListElement::OnBecomeInactive() {
    Tweens::Scale(&GetTransform(), _Data.Companion.IsOnCooldown() ? RestingScale : 1.0f, ScaleSeconds);
}

// The flag remembers that the card was cooling, so the end of the cool-down causes one full
// Refresh and a ready card costs nothing per frame. SetModel leaves the flag alone, so a card that
// changes from a cooling to a ready companion gets one extra Refresh.
void HeroCompanionListElement::WhenUpdated() {
    if (_Data.Companion.IsOnCooldown()) {
        _IsOnCooldown = true;
        UpdateCooldown();
    } else if (_IsOnCooldown) {
        _IsOnCooldown = false;
        Refresh();
    }
}

void HeroCompanionListElement::UpdateCooldown() {
    // A companion without a last use has no time to show, and the label keeps its former text.
    if (!_Data.Companion.LastUsedTime || !TimerToUnlock) {
        return;
    }
    const TimeSpan left = _Data.Companion.CooldownLeft();
    if (left > TimeSpan()) {
        // With 1 hour, 2 minutes and 5 seconds left, the arguments are 1, 2 and 5.
        TimerToUnlock->SetDefaultLocaWithArgs({left.Hours(), left.Minutes(), left.Seconds()});
        return;
    }
    // The format takes three parts, also when the time is up.
    TimerToUnlock->SetDefaultLocaWithArgs({0, 0, 0});
    // Reached whenever the time is up while LastUsedTime is still set. WhenUpdated stops calling
    // once the cool-down is over, but each later Refresh of such a card comes here again.
    Profile().SetDirty();
}

void HeroCompanionListElement::SetBuyCompanionButton() {
    const GameItemReward& cost = MetaGameGlobalConfig::Instance()->CompanionInstantUnlockCost;
    // Each Refresh of a cooling card builds a new requirement, so the former one is destroyed
    // first or it would be left behind.
    if (_PurschaiseRequirement) {
        Destroy(*_PurschaiseRequirement);
    }
    _PurschaiseRequirement = DataAsset::Create<PurchaseRequirement>();
    _PurschaiseRequirement->SetAmount(cost.Amount);
    _PurschaiseRequirement->Item = cost.ItemConfig.Get();
    if (!BuyCompanionBtn) {
        return;
    }
    PurchaseCost price;
    // The cost is configured as a reward; the button's currency list needs it as spendable costs.
    UIGameUtils::ConvertRewardToSpendableCost(price, cost);
    BuyCompanionBtn->SetLayout(UIButtonStyle::ELayout::CurrencyList);
    BuyCompanionBtn->SetListData(price.SpendableCosts);
    BuyCompanionBtn->SetInteractable(Profile().CheckIfCanReqInstantCompanionUnlock(_Data.Companion.Id).IsAllowed());
}

void HeroCompanionListElement::Unlock() {
    // No requirement exists until the card has been shown cooling, and a player who cannot pay
    // sends no request.
    if (!_PurschaiseRequirement || !_PurschaiseRequirement->IsFullfilled(Profile(), nullptr)) {
        return;
    }
    const std::string id = _Data.Companion.PlayerProfileId.empty()
                               ? DefaultCompanionId(_Data.Companion.HeroItemConfigId)
                               : _Data.Companion.PlayerProfileId;
    // The card changes only when the reply arrives. The time is cleared before Refresh because
    // Refresh derives the locked state from it.
    Profile().RequestInstantCompanionUnlock(id, {this, [this](const Shared<PlayerHeroSetup>&) {
                                                     _Data.Companion.LastUsedTime.reset();
                                                     Refresh();
                                                     SoundManager::Play(GlobalSoundConfig::Instance()->UseGemsSound,
                                                                        Vector3::Zero);
                                                 }});
}

bool HeroCompanionListElement::_CompanionUnlockRequestPending() const {
    return Profile().CheckIfCanReqInstantCompanionUnlock(DefaultCompanionId(_Data.Companion.HeroItemConfigId)).Busy;
}

void HeroCompanionListElement::BusyChanged(const RequestBusyChangedSignal& /*signal*/) {
    // A card hidden with its parents is left alone; SetModel sets its busy look when it is filled
    // again.
    if (BuyCompanionBtn && GetSceneObject().ActiveInHierarchy()) {
        BuyCompanionBtn->SetIsBusy(_CompanionUnlockRequestPending());
    }
}

} // namespace Vantreel
