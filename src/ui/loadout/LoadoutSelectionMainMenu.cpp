/*
 * Fills the pre-fight loadout screen from one shared hero setup and carries the player's choices
 * through to the start of the fight. Showing the screen draws the profile's setup and then asks
 * for the companions on offer; the answer may change the selected companion and draws everything
 * again. Purchases and companion unlocks also end in a full redraw, while busy and enabled states
 * are polled on each update. The next button saves the setup, requests the attack and closes the
 * screen when the action starts. The drawing steps use the setup without checking it, so it has to
 * be stored before they run.
 */
#include "ui/loadout/LoadoutSelectionMainMenu.h"

#include "app/config/GlobalConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalSoundConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/SoundManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/rendering/RimLight.h"
#include "framework/util/TextUtils.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/hordes/Spawner.h"
#include "game/operations/BuffConfig.h"
#include "game/session/GameMain.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/PurchaseCost.h"
#include "metagame/map/GS_IslandMenu.h"
#include "metagame/profile/OperationData.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/errors/ErrorResponse.h"
#include "ui/currency/ResourceBar.h"
#include "ui/hud/controls/CompanionHeroData.h"
#include "ui/island/HordeItemElement.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/loadout/HeroScreenCompanionsMenu.h"
#include "ui/loadout/HeroScreenConsumablesMenu.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/loadout/HeroScreenWeaponsMenu.h"
#include "ui/loadout/LoadoutItems.h"
#include "ui/loadout/LoadoutTooltip.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"
#include "ui/shop/offers/SpendGemsOffers.h"

namespace Vantreel {

REFLECT(LoadoutSelectionMainMenu, type) {
    type.FIELD(_LoadoutMatchingPowerColor)
        .FIELD(_LoadoutOverPowerColor)
        .FIELD(_LoadoutUnderPowerColor)
        .FIELD(_RecommendedPowerGrp)
        .FIELD(_TooltipRecommendedPowerTitle)
        .FIELD(_TooltipRecommendedPowerDesc)
        .FIELD(_LoadoutPowerGrp)
        .FIELD(_TooltipLoadoutPowerTitle)
        .FIELD(_TooltipLoadoutPowerDesc)
        .FIELD(_NextButton)
        .FIELD(_HeroName)
        .FIELD(_HeroLevelAndRarity)
        .FIELD(_GameItems3DView)
        .FIELD(_RimLight)
        .FIELD(_LoadoutPowerAmount)
        .FIELD(_DamageTypeList)
        .FIELD(_HeroBtn)
        .FIELD(_WeaponBtn)
        .FIELD(_Consumable1Btn)
        .FIELD(_Consumable1BuyBtn)
        .FIELD(_Consumable2Btn)
        .FIELD(_Consumable2BuyBtn)
        .FIELD(_CompanionBtn)
        .FIELD(_CompanionUnlockBtn)
        .FIELD(_RecommendedPowerAmount)
        .FIELD(_WeaknessList)
        .FIELD(_MutationPanel)
        .FIELD(_MutationList)
        .FIELD(_EnemyList)
        .FIELD(State)
        .HANDLER(OnChangeHeroButtonPressed)
        .HANDLER(OnChangeWeaponButtonPressed)
        .HANDLER(OnChangeConsumable1ButtonPressed)
        .HANDLER(OnChangeConsumable2ButtonPressed)
        .HANDLER(OnChangeCompanionButtonPressed)
        .HANDLER(OnBuyConsumable1ButtonPressed)
        .HANDLER(OnBuyConsumable2ButtonPressed)
        .HANDLER(OnUnlockCompanionButtonPressed)
        .HANDLER(OnNextButtonPressed)
        .HANDLER(OnBackButtonClicked)
        .HANDLER(OnShowTooltipRecommendedPower)
        .HANDLER(OnShowTooltipLoadoutPower);
}

namespace {

/// The hero is shown three times, so that the carousel has a ring to stand in.
constexpr int HeroCopiesOnCarousel = 3;
constexpr const char* NoPower = "-";

PlayerProfile& Profile() {
    return PlayerProfile::Client();
}

// One entry for the weakness and mutation lists. The values are positional and must keep the order
// of the model. The amount is fixed at 1 and no zombie is attached; only the overlay differs, a
// damage type colour for weaknesses and clear for mutations.
HordeItemModel BuffChip(Ref<Canvas> canvas, const BuffConfig& buff, Color overlay) {
    return {canvas,
            buff.Icon.Load<Sprite>(),
            1,
            Localize(buff.NameAsset),
            Localize(buff.DescriptionAsset),
            overlay,
            nullptr,
            false};
}

} // namespace

void LoadoutSelectionMainMenu::WhenCreated() {
    Super::WhenCreated();
    _State = ActivityState<EMissionType>(State);
}

void LoadoutSelectionMainMenu::OnShowing() {
    Super::OnShowing();
    if (const Ref<ResourceBar> bar = ResourceBar::Instance()) {
        // A fresh opening records what the bar shows. A return from the background must not record
        // again, because another screen may have changed the bar meanwhile; it puts the recorded
        // choice back instead, if there is one.
        if (TransitionDetails() != EMenuTransitionDetails::RestoringFromBackground) {
            _BarResources = bar->ShowMode();
        } else if (_BarResources != ResourceBarResources::None) {
            bar->SetModel(_BarResources);
        }
    }
    if (_GameItems3DView) {
        _GameItems3DView->GetSceneObject().SetActive(true);
    }
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    // Without a mission the screen takes the default layout.
    _State.SetState(mission && mission->IsSideMission() ? EMissionType::SideMission : EMissionType::Default);
    SetData(Profile().HeroSetup());
    // Comes after the setup is stored, because the handler of the answer drops it when there is no
    // setup.
    PreSelectCompanion();
}

void LoadoutSelectionMainMenu::OnHidden() {
    Super::OnHidden();
    // Undoes the activation done on showing and also releases what the carousel holds. Closing
    // does the release alone, so both ways out clean the carousel up.
    if (_GameItems3DView) {
        _GameItems3DView->GetSceneObject().SetActive(false);
        _GameItems3DView->CleanUp();
    }
}

void LoadoutSelectionMainMenu::Close() {
    Super::Close();
    if (_GameItems3DView) {
        _GameItems3DView->CleanUp();
    }
}

void LoadoutSelectionMainMenu::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& /*event*/) {
    OnClosePressed();
}

void LoadoutSelectionMainMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent& /*eventData*/) {}

// The central refresh, run on showing, after a companion answer, after a purchase and after an
// unlock. It is not a pure redraw: an empty consumable slot may be filled in the setup on the way,
// and the companion step may send a request.
void LoadoutSelectionMainMenu::SetData(Shared<PlayerHeroSetup> heroSetup) {
    if (!heroSetup) {
        return;
    }
    _HeroSetup = std::move(heroSetup);
    SetHero();
    SetWeapon();
    // Slot 0 goes before slot 1, so that an item chosen automatically for the first slot is
    // already in the setup when the second looks for a different one.
    SetConsumabableButton(_Consumable1Btn, _Consumable1BuyBtn, 0);
    SetConsumabableButton(_Consumable2Btn, _Consumable2BuyBtn, 1);
    SetCompanionButton(_CompanionBtn, _CompanionUnlockBtn, _HeroSetup->SelectedCompanionConfigId());
    SetStrengths();
    SetWeaknesses();
    SetPowerRatings();

    // The horde is looked up anew on each refresh. Mutations and enemies are drawn only when it
    // exists and has a mission config, since both steps dereference the horde and the enemies also
    // need the config.
    _IslandHorde = Island::Client().FindHorde(GameMain::IslandHordeId());
    if (_IslandHorde && _IslandHorde->MissionConfig()) {
        SetMutations();
        SetEnemies();
    }
}

void LoadoutSelectionMainMenu::SetHero() {
    SetItemButton(_HeroBtn, _HeroSetup->HeroConfigId, 0);
    const Shared<InventoryItem> hero = Profile().GetInventoryItem(_HeroSetup->HeroConfigId);
    const Ref<BaseGameItemConfig> config = hero ? Ref<BaseGameItemConfig>(hero->Config()) : nullptr;
    if (!config) {
        // The hero button is already set by now. Without a config the carousel, name and level
        // label keep their former content.
        return;
    }
    if (_GameItems3DView) {
        // The new list is kept in a member because the carousel goes on reading it after this
        // method returns. All three entries are the same config, so whichever one is in the centre
        // shows the selected hero.
        _CarouselItems = MakeShared<std::vector<Ref<BaseGameItemConfig>>>(HeroCopiesOnCarousel, config);
        _GameItems3DView->Show(_CarouselItems, config, nullptr);
    }
    if (_HeroName) {
        _HeroName->SetLoca(config->GetNameLocAsset());
    }
    if (_RimLight) {
        _RimLight->SendToGpu();
    }
    LoadoutItems::SetLevelAndRarity(_HeroLevelAndRarity, hero);
}

void LoadoutSelectionMainMenu::SetWeapon() {
    SetItemButton(_WeaponBtn, _HeroSetup->SelectedWeaponConfigId, 0);
    if (_GameItems3DView) {
        // Runs after the hero has been put on the carousel, as the weapon is handed to that same
        // view.
        _GameItems3DView->ChangePlayerWeapon(Profile().GetInventoryItem(_HeroSetup->SelectedWeaponConfigId));
    }
}

// Adds the setup's hero to the shared button helper, so a setup must be present. Hero, weapon and
// consumables pass level 0; the companion passes its own level, or 1 when none is selected.
void LoadoutSelectionMainMenu::SetItemButton(Ref<UIButton> button, const GameItemConfigIdentifier& configId,
                                             int level) const {
    LoadoutItems::SetItemButton(button, configId, level, _HeroSetup->HeroConfigId);
}

// Draws one consumable slot and its buy button. An empty slot is first filled from the inventory
// with a usable consumable that the other slot does not hold; if there is none, both buttons are
// hidden.
void LoadoutSelectionMainMenu::SetConsumabableButton(Ref<UIButton> button, Ref<UIButton> buyButton, int slot) {
    if (!button) {
        return;
    }
    // Switched on again first, since an earlier refresh may have hidden the button.
    button->GetSceneObject().SetActive(true);
    const auto hideBoth = [&button, &buyButton] {
        button->GetSceneObject().SetActive(false);
        if (buyButton) {
            buyButton->GetSceneObject().SetActive(false);
        }
    };
    GameItemConfigIdentifier configId = _HeroSetup->GetConsumableConfigId(slot);
    if (!configId.IsValid()) {
        std::vector<Shared<InventoryItem>> owned;
        for (const Shared<InventoryItem>& item : Profile().InventoryItems()) {
            if (item && item->IsValid() && !item->IsLocked() && item->Type() == EItemType::Consumable) {
                owned.push_back(item);
            }
        }
        // The second slot needs at least two usable consumables. With one owned, slot 0 can take
        // it, while slot 1 finds 1 < 2 and hides.
        if (std::ssize(owned) < slot + 1) {
            hideBoth();
            return;
        }
        // The other of the two slots: 0 gives 1, and 1 gives 0.
        const GameItemConfigIdentifier other = _HeroSetup->GetConsumableConfigId((slot + 1) % 2);
        const auto differing = std::ranges::find_if(
            owned, [&other](const Shared<InventoryItem>& item) { return !(item->ConfigId == other); });
        // Reached when the only usable consumable is already in the other slot, for example slot 0
        // empty and slot 1 holding it.
        if (differing == owned.end()) {
            hideBoth();
            return;
        }
        configId = (*differing)->ConfigId;
        // Written to the shared setup, not only to the button, so the choice is part of what is
        // later saved and bought.
        _HeroSetup->SetConsumable(configId, slot);
    }
    SetItemButton(button, configId, 0);

    const Shared<InventoryItem> item = Profile().GetInventoryItem(configId);
    if (!item || !buyButton) {
        return;
    }
    buyButton->GetSceneObject().SetActive(true);
    const int maximum = item->ActionSessionMaxAmount(_HeroSetup->HeroConfigId);
    // The stock is capped at what this hero may take into one session. With 7 in stock and a
    // maximum of 5 this gives 5, which is not below the maximum, so the buy button is disabled.
    const int owned = std::min(item->Amount(), maximum);
    const PurchaseCost costs = item->GetCosts(InventoryItem::PurchaseAction::BuyConsumableBeforeAction);
    // An empty cost list means the item is free: the button then shows a text in place of a list
    // of currencies.
    if (costs.SpendableCosts.empty()) {
        buyButton->SetLayout(UIButtonStyle::ELayout::Title);
        buyButton->SetTitle(Localize(GlobalLocalizationConfigs::Instance()->FreeText));
    } else {
        buyButton->SetLayout(UIButtonStyle::ELayout::CurrencyList);
        buyButton->SetListData(costs.SpendableCosts);
    }
    buyButton->SetInteractable(
        owned < maximum &&
        Profile().CheckIfCanReqPurchaseConsumableItem(LoadoutItems::PurchaseData(configId)).IsAllowed());
}

// The identifier used for both the unlock check and the unlock request, so the two speak of the
// same companion. A companion that belongs to a player goes by the player's id; otherwise the
// default prefix is joined with the config id.
std::string LoadoutSelectionMainMenu::CompanionIdForServer() const {
    const std::string playerId = _HeroSetup->SelectedCompanionPlayerId();
    if (!playerId.empty()) {
        return playerId;
    }
    return Format("{0}{1}", GlobalConfig::Instance()->DefaultCompanionPrefix,
                  _HeroSetup->SelectedCompanionConfigId().Id());
}

void LoadoutSelectionMainMenu::SetCompanionButton(Ref<UIButton> button, Ref<UIButton> unlockButton,
                                                  const GameItemConfigIdentifier& companionConfigId) {
    int level = 1;
    if (_HeroSetup->SelectedCompanion) {
        level = _HeroSetup->SelectedCompanion->HeroLevel;
    } else if (!_RefreshingFromAnswer && Profile().AvailableCompanions().HasUsableCompanion()) {
        // A refresh that an answer caused asks no more: an empty list would otherwise ask for ever.
        PreSelectCompanion();
    }
    SetItemButton(button, companionConfigId, level);
    if (!unlockButton) {
        return;
    }
    const GameItemReward& cost = MetaGameGlobalConfig::Instance()->CompanionInstantUnlockCost;
    PurchaseCost price;
    UIGameUtils::ConvertRewardToSpendableCost(price, cost);
    unlockButton->SetLayout(UIButtonStyle::ELayout::CurrencyList);
    unlockButton->SetListData(price.SpendableCosts);
    // Sets the state at once; the polling on each update then keeps it current.
    unlockButton->SetInteractable(Profile().CheckIfCanReqInstantCompanionUnlock(CompanionIdForServer()).IsAllowed());
}

void LoadoutSelectionMainMenu::SetStrengths() {
    std::vector<HordeItemModel> strengths;
    // Hero and weapon add to the same list, the hero first, and the list is shown once with both.
    UIGameUtils::AddOrSkipDamageType(_HeroSetup->HeroConfigId, strengths, GetCanvas(), true);
    UIGameUtils::AddOrSkipDamageType(_HeroSetup->SelectedWeaponConfigId, strengths, GetCanvas(), true);
    if (_DamageTypeList) {
        _DamageTypeList->Show(strengths);
    }
}

void LoadoutSelectionMainMenu::SetWeaknesses() {
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    if (!mission || !_WeaknessList) {
        // Leaves the list with its former content when there is no mission.
        return;
    }
    std::vector<HordeItemModel> weaknesses;
    for (const Ref<BuffConfig>& buff : mission->ZombieWeaknesses) {
        if (buff) {
            weaknesses.push_back(
                BuffChip(GetCanvas(), *buff, GlobalUIConfig::Instance()->GetDamageTypeColor(buff->DamageTypeFilter)));
        }
    }
    _WeaknessList->Show(weaknesses);
}

// Writes both ratings and colours the loadout's by its ratio to the recommendation.
void LoadoutSelectionMainMenu::SetPowerRatings() {
    const auto write = [](const Ref<TextLabel>& label, std::string_view text) {
        if (label) {
            label->SetText(text);
        }
    };
    // Both labels get the placeholder first, so that the early returns below leave no numbers from
    // an earlier mission.
    write(_LoadoutPowerAmount, NoPower);
    write(_RecommendedPowerAmount, NoPower);
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    // Side missions show no ratings, except for the Onslaught mode.
    if (mission && mission->IsSideMission() && mission->GameMode() != MissionGameMode::Onslaught) {
        return;
    }
    const int loadout = _HeroSetup->GetLoadoutPowerRating();
    if (!mission) {
        return;
    }
    const int recommended = mission->RecommendedLoadoutPower;
    // A recommendation of 0 makes the ratio infinite, or not a number when the loadout has no power either.
    const float ratio = static_cast<float>(loadout) / static_cast<float>(recommended);
    const Ref<MetaGameGlobalConfig> config = MetaGameGlobalConfig::Instance();
    Color color = _LoadoutMatchingPowerColor;
    // Both thresholds are inclusive, and a ratio between them keeps the matching colour. A loadout
    // of 1200 against a recommended 1000 gives 1.2. For a recommendation of 0, a loadout with
    // power gives infinity and the over-power colour; with no power either, both comparisons fail
    // and the matching colour stays.
    if (ratio >= config->PowerThreshholdLoadoutGreen) {
        color = _LoadoutOverPowerColor;
    } else if (ratio <= config->PowerThreshholdLoadoutRed) {
        color = _LoadoutUnderPowerColor;
    }
    if (_LoadoutPowerAmount) {
        _LoadoutPowerAmount->SetColor(color);
    }
    write(_LoadoutPowerAmount, Utils::ToSeparatedString(loadout));
    write(_RecommendedPowerAmount, Utils::ToSeparatedString(recommended));
}

void LoadoutSelectionMainMenu::SetMutations() {
    std::vector<HordeItemModel> mutations;
    for (const Ref<BuffConfig>& buff : _IslandHorde->Mutations) {
        if (!buff) {
            continue;
        }
        HordeItemModel chip = BuffChip(GetCanvas(), *buff, Color::Clear);
        // A mutation whose chip equals one already listed is shown once. The search is linear, and
        // the first occurrence keeps its place.
        if (std::ranges::find(mutations, chip) == mutations.end()) {
            mutations.push_back(std::move(chip));
        }
    }
    if (_MutationPanel) {
        // The panel around the list disappears when no mutation is left to show.
        _MutationPanel->SetActive(!mutations.empty());
    }
    if (_MutationList) {
        _MutationList->Show(mutations);
    }
}

void LoadoutSelectionMainMenu::SetEnemies() {
    const Ref<IslandMissionConfig> mission = _IslandHorde->MissionConfig();
    // The entries are generated from the horde's own seed, mutations, boss and health scaling, so
    // the preview belongs to this horde and not to the mission in general.
    const std::vector<SpawnerEntry> entries =
        mission->GenerateSpawnerEntries(_IslandHorde->HordeSeed, _IslandHorde->Mutations, _IslandHorde->BossConfig,
                                        _IslandHorde->GetBossHordeHPScaling());
    const Spawner::EliteInfos zombies = Spawner::GetEliteInfos(entries);
    std::vector<HordeItemModel> enemies;
    // Normal zombies are added before elites. The stable sort below keeps that order among those
    // of equal health.
    for (const auto* group : {&zombies.NormalZombies, &zombies.Elites}) {
        for (const auto& [zombie, amount] : *group) {
            // Entries without a config are left out here; the sort below dereferences the config
            // of each chip.
            if (zombie) {
                enemies.emplace_back(GetCanvas(), zombie->Icon.Load<Sprite>(), amount, Localize(zombie->NameAsset),
                                     Localize(zombie->DescriptionAsset), zombie, false);
            }
        }
    }
    // Ascending by the upper end of the default health, so the toughest enemies stand last.
    std::ranges::stable_sort(enemies, {},
                             [](const HordeItemModel& chip) { return chip.RelatedZombieConfig->Health.Default.Max(); });
    if (_EnemyList) {
        _EnemyList->Show(enemies);
    }
}

// A failed request is ignored without a message: the screen keeps the companion it has.
void LoadoutSelectionMainMenu::PreSelectCompanion() {
    Profile().RequestAvailableCompanions({this, &LoadoutSelectionMainMenu::OnAvailableCompanions},
                                         {this, [](const Shared<ErrorResponse>&) {}});
}

// Keeps the selected companion if it is still on offer and ready, otherwise moves on to the first
// ready one. Both paths end in a full refresh from the profile.
void LoadoutSelectionMainMenu::OnAvailableCompanions(const Vantreel::AvailableCompanions& companions) {
    if (!_HeroSetup) {
        return;
    }
    // Stays set until the final refresh is done, because the loop and that refresh both pass
    // through the companion button, which could otherwise send the next request.
    _RefreshingFromAnswer = true;
    const std::optional<AvailableCompanion> current =
        CompanionExtension::IsValid(_HeroSetup->SelectedCompanion)
            ? companions.FindCompanionForCompanionId(_HeroSetup->SelectedCompanionId())
            : std::nullopt;
    if (current && current->IsValid() && !current->IsOnCooldown()) {
        // The selection is renewed with the entry from the answer, which may carry newer data than
        // the one in the setup. Nothing is sent to the server on this path.
        _HeroSetup->SelectCompanion(*current);
    } else {
        // A snapshot: the refresh of each step may change the profile's list.
        const std::vector<AvailableCompanion> offer = companions.Companions;
        // Each candidate is selected and drawn in turn until one is off cooldown. With the first
        // cooling down and the second ready, the second is selected and sent, and a third is not
        // looked at. If all are cooling down, the loop ends on the last one and sends nothing.
        for (const AvailableCompanion& companion : offer) {
            _HeroSetup->SelectCompanion(companion);
            SetCompanionButton(_CompanionBtn, _CompanionUnlockBtn, _HeroSetup->SelectedCompanionConfigId());
            if (!companion.IsOnCooldown()) {
                Profile().RequestUpdateHeroSetup(*_HeroSetup);
                break;
            }
        }
    }
    // Reads the setup from the profile again instead of reusing the member, in case the update
    // above replaced it there.
    SetData(Profile().HeroSetup());
    _RefreshingFromAnswer = false;
}

void LoadoutSelectionMainMenu::OnChangeHeroButtonPressed() {
    if (_HeroSetup) {
        // Only the hero's identifier is passed on. The weapon, consumable and companion screens
        // receive the shared setup itself, so they work on the same object as this one.
        HeroScreenMenu::Show({.SelectedHero = _HeroSetup->HeroConfigId});
    }
}

void LoadoutSelectionMainMenu::OnChangeWeaponButtonPressed() {
    HeroScreenWeaponsMenu::Show({.LocalSetup = _HeroSetup});
}

void LoadoutSelectionMainMenu::OnChangeConsumable1ButtonPressed() {
    HeroScreenConsumablesMenu::Show({.ConsumableId = 0, .LocalSetup = _HeroSetup});
}

void LoadoutSelectionMainMenu::OnChangeConsumable2ButtonPressed() {
    HeroScreenConsumablesMenu::Show({.ConsumableId = 1, .LocalSetup = _HeroSetup});
}

void LoadoutSelectionMainMenu::OnChangeCompanionButtonPressed() {
    HeroScreenCompanionsMenu::Show({.LocalSetup = _HeroSetup});
}

void LoadoutSelectionMainMenu::OnBuyConsumable1ButtonPressed() {
    if (_HeroSetup) {
        // Remembered in a member because the purchase has two steps: the check runs first, and the
        // purchase callback receives only a number of gems, not the item.
        _LastRequestedItem = _HeroSetup->GetConsumableConfigId(0);
        TryPurchaseConsumable();
    }
}

void LoadoutSelectionMainMenu::OnBuyConsumable2ButtonPressed() {
    if (_HeroSetup) {
        _LastRequestedItem = _HeroSetup->GetConsumableConfigId(1);
        TryPurchaseConsumable();
    }
}

// Checks the remembered item and hands the result to the shared purchase handling, which is given
// the purchase step as its callback. An item that is not in the inventory ends the attempt
// silently.
void LoadoutSelectionMainMenu::TryPurchaseConsumable() {
    const Shared<InventoryItem> item = Profile().GetInventoryItem(_LastRequestedItem);
    if (!item) {
        return;
    }
    UIGameUtils::HandlePurchaseResults(
        Profile().CheckIfCanReqPurchaseConsumableItem(LoadoutItems::PurchaseData(_LastRequestedItem)), *item,
        {this, &LoadoutSelectionMainMenu::PurchaseConsumable});
}

void LoadoutSelectionMainMenu::PurchaseConsumable(int gems) {
    Profile().RequestPurchaseConsumableItem(LoadoutItems::PurchaseData(_LastRequestedItem, gems),
                                            {this, [this] {
                                                 SoundManager::Play(GlobalSoundConfig::Instance()->UseGemsSound,
                                                                    Vector3::Zero);
                                                 // A full refresh, as a purchase changes the amount
                                                 // and with it whether the buy button stays enabled.
                                                 SetData(Profile().HeroSetup());
                                             }});
}

void LoadoutSelectionMainMenu::OnUnlockCompanionButtonPressed() {
    if (!_HeroSetup) {
        return;
    }
    // The setup from the answer becomes the one on display; a null one leaves the screen
    // unchanged.
    Profile().RequestInstantCompanionUnlock(CompanionIdForServer(),
                                            {this, [this](const Shared<PlayerHeroSetup>& setup) { SetData(setup); }});
}

// Starts the chain of save, attack request and start of the action. Each step runs from the
// callback of the one before.
void LoadoutSelectionMainMenu::OnNextButtonPressed() {
    Signal<PlayerStateChangedEvent>::Event -= {this, &LoadoutSelectionMainMenu::OnPlayerStateChangedEvent};
    // The carousel stays until the menu closes or hides, so that a start that is refused leaves the screen whole.
    SaveIfDirty({this, &LoadoutSelectionMainMenu::RequestHordeAttack}, {this, [this] {
                                                                            Dbg::Error("Failed to save player setup");
                                                                            RequestHordeAttack();
                                                                        }});
}

bool LoadoutSelectionMainMenu::SaveIfDirty(Callback<void()> onSuccess, Callback<void()> onError) {
    if (!_HeroSetup) {
        // Without a setup nothing is sent and neither callback runs, so the true result does not
        // mean that a save took place.
        return true;
    }
    Profile().RequestUpdateHeroSetup(*_HeroSetup, onSuccess,
                                     {this, [onError](const Shared<ErrorResponse>&) { SafeCall(onError); }});
    return true;
}

void LoadoutSelectionMainMenu::RequestHordeAttack() {
    LoadoutItems::RequestHordeAttack({this, &LoadoutSelectionMainMenu::StartAction});
}

void LoadoutSelectionMainMenu::StartAction() {
    // Closing is passed on as a callback, so the shared helper decides when this screen goes away.
    LoadoutItems::StartAction([this] { Close(); });
}

void LoadoutSelectionMainMenu::OnBackButtonClicked() {
    OnClosePressed();
}

// The common way out for the back key and the on-screen back button.
void LoadoutSelectionMainMenu::OnClosePressed() {
    Close();
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    // When the mission's mode starts directly in the action state, the island menu has to be
    // loaded; otherwise closing the menu through the resource bar is enough.
    if (mission && mission->GameModeCfg && mission->GameModeCfg->StartGamestate == EGamestate::Action) {
        GS_IslandMenu::LoadIslandMenu();
    } else {
        ResourceBar::CloseMenu();
    }
}

void LoadoutSelectionMainMenu::OnShowTooltipRecommendedPower() {
    OnShowTooltip(_TooltipRecommendedPowerTitle, _TooltipRecommendedPowerDesc, _RecommendedPowerGrp);
}

void LoadoutSelectionMainMenu::OnShowTooltipLoadoutPower() {
    OnShowTooltip(_TooltipLoadoutPowerTitle, _TooltipLoadoutPowerDesc, _LoadoutPowerGrp);
}

void LoadoutSelectionMainMenu::OnShowTooltip(Ref<LocalizeTextAsset> title, Ref<LocalizeTextAsset> description,
                                             Ref<SceneObject> anchor) {
    // The anchor gives the tooltip its position, so without one no tooltip appears.
    if (anchor) {
        LoadoutTooltip::ShowAt(GetCanvas(), title, description, anchor->GetTransform(), this);
    }
}

void LoadoutSelectionMainMenu::WhenUpdated() {
    Super::WhenUpdated();
    UpdateBusyStates();
}

// Polls the profile and the island, so the buttons follow running requests without a refresh of
// the screen.
void LoadoutSelectionMainMenu::UpdateBusyStates() {
    if (!_HeroSetup) {
        return;
    }
    const std::pair<Ref<UIButton>, int> buyButtons[] = {{_Consumable1BuyBtn, 0}, {_Consumable2BuyBtn, 1}};
    for (const auto& [button, slot] : buyButtons) {
        if (button) {
            const GameItemConfigIdentifier consumable = _HeroSetup->GetConsumableConfigId(slot);
            // Only the busy state is polled here. Whether the button is enabled also depends on
            // the stock and the session maximum, which the slot's own refresh works out.
            button->SetIsBusy(
                Profile().CheckIfCanReqPurchaseConsumableItem(LoadoutItems::PurchaseData(consumable)).Busy);
        }
    }
    if (_CompanionUnlockBtn) {
        const TryUnlockCompanionResult unlock = Profile().CheckIfCanReqInstantCompanionUnlock(CompanionIdForServer());
        _CompanionUnlockBtn->SetIsBusy(unlock.Busy);
        _CompanionUnlockBtn->SetInteractable(unlock.IsAllowed());
    }
    if (_IslandHorde && _NextButton) {
        // A pending companion request blocks the start, because its answer may still change the
        // selected companion and save the setup. The attack check can block it as well, through
        // its busy state or by refusing.
        const bool companionsBusy = Profile().CheckIfCanRequestAvailableCompanions().Busy;
        const HordeInteractionResult attack = Island::Client().CheckIfCanAttackHorde(_IslandHorde->ObjectID);
        _NextButton->SetIsBusy(companionsBusy || attack.Busy);
        _NextButton->SetInteractable(!companionsBusy && attack.IsAllowed());
    }
}

} // namespace Vantreel
