/*
 * Drives the full view of one gacha card for the two screen classes instantiated at the end.
 * Showing it confirms the item, subscribes to the request-busy signal and fills the widgets
 * through UpdateUI, which runs again when the player's state changes. An upgrade goes from the
 * button through the profile's check to StartUpgrade, then by request to OnUpgraded, which opens
 * the popup and may close the screen. The load arguments of the rendered model stay in _Load,
 * where the augmented-reality view borrows them.
 */
#include "ui/shop/cards/GachaItemBaseScreen.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalSoundConfig.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/signals/Signal.h"
#include "framework/util/TextUtils.h"
#include "game/actors/hero/HeroesCollection.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/ItemLevelData.h"
#include "metagame/items/PurchaseCost.h"
#include "metagame/items/heroes/PlayerHeroConfig.h"
#include "metagame/items/heroes/PlayerHeroLibrary.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/SessionSignals.h"
#include "ui/loadout/AR.h"
#include "ui/loadout/ARMenu.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"
#include "ui/shop/cards/GachaCardStats.h"
#include "ui/shop/cards/GachaItemCelebrateScreen.h"
#include "ui/shop/cards/GachaItemInfoScreen.h"
#include "ui/shop/cards/GachaItemUpgradingPopup.h"
#include "ui/shop/offers/SpendGemsOffers.h"

namespace Vantreel {

namespace {

/// The hero state that the augmented-reality view plays.
const HashString ARHeroAnimation("HeroScreen_Loop");

PlayerProfile& Profile() {
    return PlayerProfile::Client();
}

// Skips null objects, so a screen can leave optional parts unset.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// UpdateUI and StartUpgrade both price through this one action, so the amount on the card and the
// amount handed to the popup follow the same rule.
PurchaseCost UpgradeCosts(const InventoryItem& item) {
    return item.GetCosts(InventoryItem::PurchaseAction::UpgradeGachaCard);
}

} // namespace

// Returns the cue of the first listed hero that equals the config. An unlisted hero, a null config
// or a missing collection gives the empty reference, which the voice-over toggle tests before
// loading. A new hero needs a pair in the table and a larger array size.
WeakAssetReference GachaItemScreenParts::GetHeroAudioCue(Ref<const BaseGameItemConfig> config) {
    const Ref<HeroesCollection> heroes = HeroesCollection::Instance();
    const Ref<GlobalSoundConfig> sounds = GlobalSoundConfig::Instance();
    if (!heroes || !sounds || !config) {
        return WeakAssetReference::Empty;
    }
    // Holds pointers into the two config objects, so only the matching reference is copied, on
    // return.
    const std::array<std::pair<const WeakAssetReference*, const WeakAssetReference*>, 12> cues{{
        {&heroes->Tarvo, &sounds->Bio_Tarvo},
        {&heroes->Belisk, &sounds->Bio_Belisk},
        {&heroes->Quorin, &sounds->Bio_Quorin},
        {&heroes->Feyloth, &sounds->Bio_Feyloth},
        {&heroes->Jortan, &sounds->Bio_Jortan},
        {&heroes->Pellix, &sounds->Bio_Pellix},
        {&heroes->Mirvane, &sounds->Bio_Mirvane},
        {&heroes->Dravik, &sounds->Bio_Dravik},
        {&heroes->Sulwen, &sounds->Bio_Sulwen},
        {&heroes->Premium1, &sounds->Bio_Premium1},
        {&heroes->Premium2, &sounds->Bio_Premium2},
        {&heroes->Premium3, &sounds->Bio_Premium3},
    }};
    for (const auto& [hero, cue] : cues) {
        if (heroes->IsEqualToPlayer(config, *hero)) {
            return *cue;
        }
    }
    return WeakAssetReference::Empty;
}

// Builds the state machine from the ItemState property. This has to happen before UpdateUI sets
// the first state on it.
template <class T>
void GachaItemBaseScreen<T>::WhenCreated() {
    Super::WhenCreated();
    _ItemState = ActivityState<EItemState>(ItemState);
}

// The handler is taken off here as well as in OnHiding, so a screen destroyed while shown doesn't
// leave the signal pointing at it.
template <class T>
void GachaItemBaseScreen<T>::WhenDestroyed() {
    Signal<RequestBusyChangedSignal>::Event -= {this, &GachaItemBaseScreen::BusyChanged};
    StopVoiceOver();
    Super::WhenDestroyed();
}

template <class T>
void GachaItemBaseScreen<T>::OnShowing(const Model& model) {
    Super::OnShowing(model);
    // A request from an earlier showing may still be running. Clearing the flag keeps its answer
    // from closing the card that has just been opened.
    _CloseAfterRequest = false;
    const Shared<InventoryItem> item = model.Item;
    if (!item || !item->Config()) {
        return;
    }
    item->ConfirmItem(/*save=*/true);
    // The same type test guards ToogleHeroBioVoiceOver, so the speaker is offered only where a
    // press has an effect.
    SetActive(_SpeakerElement, item->Type() == EItemType::Hero);
    SetActive(_SpeakerIconOn, false);
    _IsVoiceOverPlaying = false;
    Signal<RequestBusyChangedSignal>::Event += {this, &GachaItemBaseScreen::BusyChanged};
    // The signal tells of changes only, so a first call picks up a request that is already
    // running. An empty signal will do because its content is not read.
    BusyChanged({});
    UpdateUI();
    if (ARButton) {
        ARButton->GetSceneObject().SetActive(AR::IsSupported());
    }
}

template <class T>
void GachaItemBaseScreen<T>::OnHiding() {
    Super::OnHiding();
    Render2TextureHelper::SetModel(_Load, nullptr);
    Signal<RequestBusyChangedSignal>::Event -= {this, &GachaItemBaseScreen::BusyChanged};
    StopVoiceOver();
}

template <class T>
void GachaItemBaseScreen<T>::OnPlayerStateChangedEvent(const PlayerStateChangedEvent& /*eventData*/) {
    UpdateUI();
}

// Asks the profile about this card again instead of reading the signal, so the button shows the
// result of the card's own check.
template <class T>
void GachaItemBaseScreen<T>::BusyChanged(const RequestBusyChangedSignal& /*signal*/) {
    const Shared<InventoryItem>& item = this->_Model.Item;
    if (UpgradeButton && item) {
        UpgradeButton->SetIsBusy(Profile().CheckIfCanReqUpgradeGachaCard(item).Busy);
    }
}

// Refreshes the whole view from the item, including a new model preview, and can be called any
// number of times. The local shared pointer keeps the item alive for the whole pass.
template <class T>
void GachaItemBaseScreen<T>::UpdateUI() {
    const Shared<InventoryItem> item = this->_Model.Item;
    if (!item || !item->Config()) {
        return;
    }
    const Ref<BaseGameItemConfig> config = item->Config();
    if (RarityText) {
        RarityText->SetText(Localize(GlobalLocalizationConfigs::Instance()->GetRarityText(*config)));
        RarityText->SetColor(GlobalUIConfig::Instance()->GetRarityColor(config));
    }
    ShowRender2TexturePreview(*item);
    const PurchaseCost costs = UpgradeCosts(*item);
    const int needed = costs.GetRequiredCardAmount(*item);
    if (ProgressText) {
        ProgressText->SetText(Utils::ToSeparatedString(item->CardAmount) + "/" + Utils::ToSeparatedString(needed));
    }
    const Shared<ItemLevelData> data = item->GetItemData(false);
    if (DescriptionText && data) {
        DescriptionText->SetLoca(data->Desc);
    }
    if (ItemHeader) {
        ItemHeader->SetText(item->Name());
    }
    if (ItemLevel) {
        ItemLevel->SetDefaultLocaWithArgs({item->Level});
    }
    // Needs both a further level and available costs. The one result drives the button, the bar's
    // colour and the upgrade objects, so they can't disagree.
    const bool canUpgrade = item->DoesUpgradeExist() && costs.IsAvailable();
    if (UpgradeButton) {
        UpgradeButton->SetInteractable(canUpgrade);
    }
    if (ProgressFillImage) {
        const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
        ProgressFillImage->SetColor(canUpgrade ? ui.GachaFillColorUpgradePossible
                                               : ui.GachaFillColorUpgradeNotPossible);
        // With 30 cards of 40 needed the bar stands at 0.75. A need of zero counts as full and
        // avoids the division by zero.
        ProgressFillImage->SetFillAmount(
            needed == 0 ? 1.0f : static_cast<float>(item->CardAmount) / static_cast<float>(needed));
    }
    for (const Ref<SceneObject>& object : UpgradeNowObjects) {
        SetActive(object, canUpgrade);
    }
    // Only the last level changes the state. A card that merely lacks cards stays Unlocked, with
    // its button not interactable.
    _ItemState.SetState(item->IsMaxLevel() ? EItemState::MaxLevel : EItemState::Unlocked);
    if (UpgradeButton) {
        UpgradeButton->SetListData(costs.SpendableCosts);
    }
    FillItemStatsList(*item);
    UpdateProsConsUI(*config);
}

// Makes new load arguments on each call, so a changed item never edits those of the model before
// it. Without level data the prefab path is empty.
template <class T>
void GachaItemBaseScreen<T>::ShowRender2TexturePreview(const InventoryItem& item) {
    const Shared<ItemLevelData> data = item.GetItemData(false);
    auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->CharacterPath = data ? data->GetItemPrefab(this->_Model.Item) : WeakAssetReference::Empty;
    args->Image = R2TImage;
    Render2TextureHelper::SetModel(_Load, args);
    UIModelPreviewRigManager::CreatePreview(args);
}

template <class T>
void GachaItemBaseScreen<T>::FillItemStatsList(const InventoryItem& item) {
    // Item levels count from one and Collect takes a zero-based index, so a level 3 card asks for
    // index 2.
    const std::optional<GachaCardStats> stats =
        GachaCardStats::Collect(item, this->GetCanvas(), item.Level - 1, /*onlyGrown=*/false);
    if (!stats) {
        return;
    }
    if (StatsBasicList) {
        StatsBasicList->Show(stats->Basic);
    }
    SetActive(Stats, !stats->Basic.empty());
    // Special stats take the place of the description: exactly one of the two objects is active
    // after this. Both stay as they are on a screen without the list.
    if (_SpecialStatsList) {
        _SpecialStatsList->Show(stats->Special);
        SetActive(_SpecialStats, !stats->Special.empty());
        SetActive(_Description, stats->Special.empty());
    }
}

// The pros and cons are read from GameItemConfig. For another kind of config the cast gives null
// and the list is empty; it is still passed to the widget, which replaces earlier rows, and the
// panel is hidden.
template <class T>
void GachaItemBaseScreen<T>::UpdateProsConsUI(const BaseGameItemConfig& config) {
    const auto* item = dynamic_cast<const GameItemConfig*>(&config);
    const std::vector<ProConData> prosAndCons = item ? item->ProsAndCons : std::vector<ProConData>();
    if (ProsConsList) {
        ProsConsList->Show(prosAndCons);
    }
    SetActive(ProsCons, !prosAndCons.empty());
}

// Checks again at the click, since cards, coins or a running request may have changed after the
// last refresh. StartUpgrade is handed over as the step to continue with.
template <class T>
void GachaItemBaseScreen<T>::UpgradeButtonClicked() {
    const Shared<InventoryItem> item = this->_Model.Item;
    if (!item) {
        return;
    }
    UIGameUtils::HandleUpgradeResults(Profile().CheckIfCanReqUpgradeGachaCard(item), *item,
                                      {this, &GachaItemBaseScreen::StartUpgrade});
}

template <class T>
void GachaItemBaseScreen<T>::StartUpgrade(int spendPremiumAmountMax) {
    const Shared<InventoryItem> item = this->_Model.Item;
    if (!item) {
        return;
    }
    _CloseAfterRequest = true;
    // Has to be read before the request. Afterwards the item may already stand at its new level
    // and would give the amount for the level after that.
    const int previousNeeded = UpgradeCosts(*item).GetRequiredCardAmount(*item);
    Profile().RequestUpgradeGachaCard(item, spendPremiumAmountMax,
                                      {this, [this, previousNeeded] { OnUpgraded(previousNeeded); }});
}

template <class T>
void GachaItemBaseScreen<T>::OnUpgraded(int previousCardAmountNeeded) {
    SoundManager::Play(UpgradingSound, this->GetTransform().Position());
    const Shared<InventoryItem> shown = this->_Model.Item;
    // The merge of the answer may have replaced the item.
    Shared<InventoryItem> upgraded = shown ? Profile().FindInventoryItem(shown->ConfigId) : nullptr;
    // Falls back to the item on screen if the profile finds none under its config id.
    GachaItemUpgradingPopup::Show(
        {.Item = upgraded ? upgraded : shown, .previousCardAmountNeeded = previousCardAmountNeeded});
    // Still set unless the screen was shown anew after the request began.
    if (_CloseAfterRequest) {
        T::CloseMenu();
    }
}

// Watches for the voice-over to run out by itself. Without this the icon would stay lit, and the
// next press would only switch it off instead of playing again.
template <class T>
void GachaItemBaseScreen<T>::WhenUpdated() {
    Super::WhenUpdated();
    if (_IsVoiceOverPlaying && _HeroVoiceOver.ReturnTime() <= 0.0f) {
        _IsVoiceOverPlaying = false;
        SetActive(_SpeakerIconOn, false);
    }
}

template <class T>
void GachaItemBaseScreen<T>::ToogleHeroBioVoiceOver() {
    const Shared<InventoryItem> item = this->_Model.Item;
    if (!item || item->Type() != EItemType::Hero) {
        return;
    }
    _IsVoiceOverPlaying = !_IsVoiceOverPlaying;
    SetActive(_SpeakerIconOn, _IsVoiceOverPlaying);
    // Runs for both directions of the toggle: it ends the sound when switching off, and clears a
    // leftover one before a new start.
    StopVoiceOver();
    if (!_IsVoiceOverPlaying) {
        return;
    }
    const WeakAssetReference cue = GetHeroAudioCue(item->Config());
    if (cue.IsNullOrEmpty()) {
        return;
    }
    if (const Ref<AudioCueConfig> sound = cue.Load<AudioCueConfig>()) {
        _HeroVoiceOver = SoundManager::Play(sound, Vector3::Zero);
    }
}

// Empties the handle after the stop, so the toggle, OnHiding and WhenDestroyed can call this in
// any order.
template <class T>
void GachaItemBaseScreen<T>::StopVoiceOver() {
    if (_HeroVoiceOver.IsValid()) {
        _HeroVoiceOver.Stop(false);
    }
    _HeroVoiceOver = {};
}

// Reuses the model that the preview has loaded, so it does nothing until that load is complete and
// has an object, or if no camera can be made.
template <class T>
void GachaItemBaseScreen<T>::ARButtonClicked() {
    if (!_Load || !_Load->IsCompleted() || !_Load->Internal.Obj) {
        return;
    }
    const Ref<ARCameraManager> camera = AR::CreateARCamera();
    if (!camera) {
        return;
    }
    // Remembered because a hero overrides both for the camera view, while _Load still belongs to
    // the preview on screen. They are put back right after the call.
    const WeakAssetReference weapon = _Load->WeaponPath;
    const HashString animation = _Load->Animation;
    const Shared<InventoryItem> item = this->_Model.Item;
    if (item && item->Type() == EItemType::Hero) {
        const std::vector<Ref<PlayerHeroConfig>>& heroes = PlayerHeroLibrary::AllConfigs();
        const auto hero = std::ranges::find_if(heroes, [&item](const Ref<PlayerHeroConfig>& each) {
            return each && each->HeroItemId() == item->ConfigId;
        });
        // A hero without a default weapon keeps the weapon and animation of the preview.
        if (hero != heroes.end() && (*hero)->DefaultWeapon && (*hero)->DefaultWeapon->Default()) {
            _Load->WeaponPath = (*hero)->DefaultWeapon->Default()->ItemPrefab();
            _Load->Animation = ARHeroAnimation;
        }
    }
    ARMenu::ShowModelWithCamera(_Load, camera);
    _Load->WeaponPath = weapon;
    _Load->Animation = animation;
}

// The member bodies are in this .cpp, so a further screen class needs its own line here or it
// won't link.
template class GachaItemBaseScreen<GachaItemInfoScreen>;
template class GachaItemBaseScreen<GachaItemCelebrateScreen>;

} // namespace Vantreel
