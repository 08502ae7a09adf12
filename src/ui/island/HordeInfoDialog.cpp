/*
 * Shows one horde and starts the fight against it. OnShowing stores the horde and mission and
 * fills the widgets; WhenUpdated then watches for expiry and for new island versions, which
 * refresh the requirements and the raid hint. A fight passes from FightHorde, with a possible
 * warning about lost rewards, to FightHordeInternal and on to Lure, directly or after the player
 * agrees to spend gems. A successful request ends in OnLured, which closes the dialog. Busy
 * signals lock the buttons while a request runs.
 */
#include "ui/island/HordeInfoDialog.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalSoundConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/CoroutineManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/items/GameItemRequirement.h"
#include "metagame/items/PurchaseCost.h"
#include "metagame/items/economy/GachaGlobalConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/errors/BackendErrorHandler.h"
#include "network/errors/NetworkErrorUI.h"
#include "network/session/SessionSignals.h"
#include "platform/telemetry/SessionTracker.h"
#include "tutorial/FreeFlowManager.h"
#include "tutorial/Tutorial.h"
#include "ui/island/NoRewardsWarningDialog.h"
#include "ui/loadout/AR.h"
#include "ui/loadout/ARMenu.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"
#include "ui/shop/offers/SpendGemsPopup.h"
#include "ui/system/popups/TextPopup.h"

namespace Vantreel {

REFLECT(HordeInfoDialog, type) {
    type.FIELD(State).FIELD(PowerBlock).FIELD(Power).FIELD(DMR).FIELD(Desc).FIELD(HordeLevelText);
    type.FIELD(DefendButton).FIELD(FightButton).FIELD(FightButtonNoResources).FIELD(DefendRaidInfoBox);
    type.FIELD(MissionAvailabilityUI).FIELD(RewardList).FIELD(ZombieList).FIELD(LootList).FIELD(MutationList);
    type.FIELD(WeaknessesList).FIELD(TimelimitText).FIELD(MissionAvailableTimeText).FIELD(StrayedSurvivorsText);
    type.FIELD(R2TImage).FIELD(BoxR2TImage).FIELD(BusyIcon).FIELD(RewardsUnavailableBadge).FIELD(TimeUntilResetText);
    type.FIELD(ARButton).FIELD(_DifficultyIndicatorsActive).FIELD(_DifficultyIndicatorsInActive);
    type.FIELD(DifficultyLabel).FIELD(_DifficultyWarning);
    type.HANDLER(FightHorde).HANDLER(ARButtonClicked).HANDLER(EXTERN_OnZombiePreviewClicked);
}

REFLECT(NoRewardsWarningDialog, type) {
    type.HANDLER(EXTERN_OnYesPressed).HANDLER(EXTERN_OnNoPressed);
}

namespace {

// Key of the stored number of warnings shown, which FightHorde compares with the configured
// maximum.
constexpr std::string_view RewardsWarningCountKey = "RewardsWarningCount";
constexpr std::string_view TutorialFunnel = "TutorialIsland";
// The raid hint stays for 1 second and then fades for 1 second, so it is gone after 2.
constexpr float RaidHintHoldSeconds = 1;
constexpr float RaidHintFadeSeconds = 1;

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

std::string HordeInfoDialog::MissionName() const {
    // The placeholder lets the tracking calls run without a horde.
    return _Horde ? _Horde->MissionName() : "<unknown>";
}

bool HordeInfoDialog::RequestPending() const {
    // Only the Busy flag of the check is used, so the gem amount of 0 and the empty id do not
    // stand for a real attempt.
    return Island::Client().CheckIfCanLureHorde(_Horde ? _Horde->ObjectID : std::string(), 0).Busy;
}

bool HordeInfoDialog::PlayerIsDefending() const {
    // With the feature toggle off, a horde at another player's camp is treated like any other and
    // shows the fight buttons.
    return _Horde && GlobalFeatureToggleConfig::Instance()->FeatureToggleDefendingOtherPlayerBonus &&
           _Horde->CountsAsDefendingOtherPlayer();
}

bool HordeInfoDialog::IsEndFight() const {
    return _Horde && _Horde->IsEndFightHorde();
}

bool HordeInfoDialog::IsGachaBoxSlotAvailable() {
    // With 4 slots, 3 boxes leave room and 4 do not. std::ssize is signed, so comparing it with a
    // signed maximum is not distorted by a conversion to unsigned.
    return std::ssize(PlayerProfile::Client().GachaBoxItems()) < GachaGlobalConfig::Instance()->MaxSlots;
}

bool HordeInfoDialog::IsValidHorde() const {
    return _Horde && _Horde->IsValid();
}

int HordeInfoDialog::MultipliedRequirement(int amount, float multiplier) {
    // An amount of 3 at a multiplier of 1.2 gives 3.6 and is rounded to 4. The multiplier is
    // widened first, so the product is computed in double.
    return Math::RoundToInt(static_cast<double>(multiplier) * amount);
}

void HordeInfoDialog::WhenCreated() {
    Super::WhenCreated();
    _WidgetState = ActivityState<MissionGameMode>(State);
}

void HordeInfoDialog::OnShowing(const Model& model) {
    Super::OnShowing(model);
    // The horde and mission come first because the steps below read them. Either may be null,
    // hence the tests.
    _Horde = model.Horde;
    _MissionConfig = _Horde ? _Horde->MissionConfig() : nullptr;
    // Makes the next WhenUpdated see a different island version, so requirements and raid hint are
    // refreshed for the new horde.
    _IslandVersion = -1;
    UpdateBusy();
    if (_Horde && _MissionConfig) {
        // Set ahead of the lists, which are filled only if they are active at that moment.
        _WidgetState.SetState(_MissionConfig->GameMode());
    }
    if (PowerBlock) {
        PowerBlock->SetActive(false);
    }
    InitZombieList();
    UpdateMissionAvailableTimeText();
    InitHeaderText();
    if (Desc && _MissionConfig) {
        Desc->SetText(Localize(_MissionConfig->GetDescription(IslandConfig::Current())));
    }
    InitDifficulty();
    InitStartMissionButton();
    if (MutationList && MutationList->IsActiveAndEnabled()) {
        InitMutations();
    }
    if (WeaknessesList && WeaknessesList->IsActiveAndEnabled()) {
        InitWeaknesses();
    }
    InitSideMissionUI();
    InitRender2TextureUI();
    if (RewardList && RewardList->IsActiveAndEnabled()) {
        InitRewardsUI();
    }
    if (_MissionConfig && _MissionConfig->GameMode() == MissionGameMode::Onslaught) {
        FreeFlowManager::ForceTutorial(ETutorialFlags::FreeFlow_SidemissionOnslaught);
    }
    if (MissionAvailabilityUI && Tutorial::IsTutorialActive()) {
        MissionAvailabilityUI->SetActive(false);
    }
    if (ARButton) {
        // The button depends on device support only; whether a model has been loaded is checked on
        // the click.
        ARButton->GetSceneObject().SetActive(AR::IsSupported());
    }
    if (DifficultyLabel && _Horde) {
        DifficultyLabel->SetText(
            GlobalLocalizationConfigs::Instance()->HordeTypeToDifficultyString(_Horde->MutationType));
    }
    if (BoxR2TImage) {
        BoxR2TImage->GetSceneObject().SetActive(_Horde && _Horde->IsEventHorde);
    }
}

void HordeInfoDialog::OnShown() {
    Super::OnShown();
    Signal<RequestBusyChangedSignal>::Event += {this, &HordeInfoDialog::BusyChanged};
    // Without a horde both flags count as false, so the event is still tracked.
    const IslandHorde::AttackRequirements requirements =
        _Horde ? _Horde->AreAttackRequirementsFullfilled() : IslandHorde::AttackRequirements{false, false};
    TrackFunnel("HordeInfoDialog", {"Mission", MissionName(), "Fulfillable", BoolText(requirements.Fullfillable),
                                    "Fulfilled", BoolText(requirements.Fullfilled)});
}

// Shared by hiding, closing and destroying, so the handler is removed whichever way the dialog
// goes away.
void HordeInfoDialog::StopListeningToBusy() {
    Signal<RequestBusyChangedSignal>::Event -= {this, &HordeInfoDialog::BusyChanged};
}

void HordeInfoDialog::OnHiding() {
    Super::OnHiding();
    StopListeningToBusy();
}

void HordeInfoDialog::OnClosing() {
    Super::OnClosing();
    StopListeningToBusy();
}

void HordeInfoDialog::WhenDestroyed() {
    Super::WhenDestroyed();
    StopListeningToBusy();
}

void HordeInfoDialog::OnHidden() {
    Super::OnHidden();
    // The previews may still be loading when the dialog is hidden. CoroutineManager runs the
    // clean-up, so it does not depend on the dialog staying active.
    CoroutineManager::StartSafeCoroutine(Render2TextureHelper::DestroyAfterLoading(_Load));
    CoroutineManager::StartSafeCoroutine(Render2TextureHelper::DestroyAfterLoading(_BoxR2TArgs));
}

void HordeInfoDialog::Close() {
    // While the lure request is running the dialog stays open, and the call has no effect.
    if (!RequestPending()) {
        Super::Close();
    }
}

void HordeInfoDialog::UpdateBusy() {
    // End fights never show the buttons as busy, even with a request under way.
    const bool busy = !IsEndFight() && RequestPending();
    for (const Ref<UIButton>& button : {DefendButton, FightButton, FightButtonNoResources}) {
        if (button) {
            button->SetIsBusy(busy);
        }
    }
}

void HordeInfoDialog::BusyChanged(const RequestBusyChangedSignal&) {
    if (ShowingOrShown()) {
        UpdateBusy();
    }
}

void HordeInfoDialog::InitStartMissionButton() {
    const bool defending = PlayerIsDefending();
    if (DefendButton) {
        DefendButton->GetSceneObject().SetActive(defending);
    }
    if (!defending) {
        // UpdateRequirements decides which of the two fight buttons is visible, so it runs only
        // when the player is not defending.
        UpdateRequirements();
        return;
    }
    // A defender sees the defend button alone.
    for (const Ref<UIButton>& button : {FightButton, FightButtonNoResources}) {
        if (button) {
            button->GetSceneObject().SetActive(false);
        }
    }
}

namespace {

// Gives the price of an attack after scaling by the horde's mutation type. The button and the gem
// popup both use it, so they agree on the amounts.
PurchaseCost RequirementCost(const IslandHorde& horde, const std::vector<GameItemRequirement>& requirements) {
    const float multiplier = MetaGameGlobalConfig::Instance()->GetHordeRequirementsMultiplier(horde.MutationType);
    PurchaseCost cost;
    for (const GameItemRequirement& requirement : requirements) {
        // Rounding happens per requirement and not on a total: two entries of 3 at 1.2 add 4 each.
        cost.AddAmount(requirement.ItemConfigId(),
                       HordeInfoDialog::MultipliedRequirement(requirement.Amount, multiplier));
    }
    // Comes after the loop, as the lists have to cover the amounts added there.
    cost.MakeLists(PlayerProfile::Client());
    return cost;
}

} // namespace

void HordeInfoDialog::UpdateRequirements() {
    if (!FightButton || !_Horde) {
        return;
    }
    const std::vector<GameItemRequirement> requirements = Island::Client().GetMissionRequirements(*_Horde);
    const bool attackable = !_Horde->IsAttackedByOtherPlayer();
    // Exactly one of the two buttons is meant for the current price: the one with a cost list, or
    // the plain one when nothing is required.
    if (requirements.empty()) {
        FightButton->GetSceneObject().SetActive(false);
        if (FightButtonNoResources) {
            FightButtonNoResources->GetSceneObject().SetActive(true);
            FightButtonNoResources->SetInteractable(attackable);
        }
    } else {
        FightButton->GetSceneObject().SetActive(true);
        if (FightButtonNoResources) {
            FightButtonNoResources->GetSceneObject().SetActive(false);
        }
        FightButton->SetListData(RequirementCost(*_Horde, requirements).SpendableCosts);
        FightButton->SetInteractable(attackable);
    }
    // Runs last because its own check replaces the interactable state set above; for an event
    // horde, an attack by another player does not count separately.
    if (_Horde->IsEventHorde) {
        const bool allowed = Island::Client().CheckIfCanEventHordeAttack(_Horde->ObjectID).IsAllowed();
        FightButton->SetInteractable(allowed);
        if (FightButtonNoResources) {
            FightButtonNoResources->SetInteractable(allowed);
        }
    }
}

void HordeInfoDialog::WhenUpdated() {
    Super::WhenUpdated();
    if (!ShowingOrShown()) {
        return;
    }
    // A horde can become invalid while the dialog is open. The return keeps the rest from working
    // on it after closing.
    if (!IsValidHorde()) {
        CloseAsExpired();
        return;
    }
    UpdateMissionAvailableTimeText();
    // Requirements and hint are recomputed only when the island data changes, not on each update.
    if (Island::Client().Version() != _IslandVersion) {
        _IslandVersion = Island::Client().Version();
        // Without this test UpdateRequirements would bring a fight button back beside the defend
        // button.
        if (!PlayerIsDefending()) {
            UpdateRequirements();
        }
        UpdateDefendRaidInfo();
    }
}

void HordeInfoDialog::CloseAsExpired() {
    TextPopup::Show(Localize(GlobalLocalizationConfigs::Instance()->HordeInfoDialog_MissionExpired));
    // The popup is opened first and gives the reason why the dialog disappears.
    CloseMenu();
}

void HordeInfoDialog::UpdateDefendRaidInfo() {
    if (!DefendRaidInfoBox) {
        return;
    }
    const Shared<IslandHorde> raiding = Island::Client().FindHordeRaidingPlayer(PlayerProfile::Client());
    // An earlier fade would go on changing the alpha set below, so it is stopped first.
    _RaidInfoSequence.Kill();
    // The hint is about a raid by some other horde than the one shown; when the player has opened
    // the raiding horde itself, it stays hidden.
    if (raiding && _Horde && raiding->ObjectID != _Horde->ObjectID) {
        DefendRaidInfoBox->SetAlpha(1);
        _RaidInfoSequence = Tweens::Sequence()
                                .AppendInterval(RaidHintHoldSeconds)
                                .Append(Tweens::Fade(DefendRaidInfoBox, 0, RaidHintFadeSeconds))
                                .SetTarget(DefendRaidInfoBox);
    } else {
        DefendRaidInfoBox->SetAlpha(0);
    }
}

// The warning comes up only if the horde would give a box and no slot is free. In the other cases
// the fight goes ahead at once.
void HordeInfoDialog::FightHorde() {
    if (!IsGachaBoxSlotAvailable() && _Horde && _Horde->ShouldRewardBox()) {
        const int count = Preferences::GetInt(RewardsWarningCountKey, 0);
        // With a maximum of 3 and a stored count of 2, the warning appears and 3 is stored; from
        // then on 3 < 3 fails and it stays away. The flag also limits it to one showing while it
        // remains set.
        if (count < MetaGameGlobalConfig::Instance()->MaxNumOfRewardWarningPopUpAppearances &&
            !_RewardsWarningShownThisSession) {
            Preferences::SetInt(RewardsWarningCountKey, count + 1);
            Preferences::Save();
            _RewardsWarningShownThisSession = true;
            // The yes button continues with FightHordeInternal, so the warning is not evaluated a
            // second time.
            NoRewardsWarningDialog::Show(NoRewardsWarningDialog::Model({this, &HordeInfoDialog::FightHordeInternal}));
            return;
        }
    }
    FightHordeInternal();
}

// Checks everything again, because it may run from the warning's callback some time after the
// first click. Each way out tracks one result.
void HordeInfoDialog::FightHordeInternal() {
    if (!ShowingOrShown() || RequestPending()) {
        TrackFightHorde(EFightResult::NotShowingOrPendingRequest);
        return;
    }
    // From here on _Horde is known to be non-null.
    if (!IsValidHorde()) {
        TrackFightHorde(EFightResult::InvalidMissionOrHorde);
        return;
    }
    const IslandHorde::AttackRequirements requirements = _Horde->AreAttackRequirementsFullfilled();
    // Not fulfillable ends the attempt; fulfillable but not fulfilled goes on to the gem popup
    // below.
    if (!requirements.Fullfillable) {
        TrackFightHorde(EFightResult::RequirementsNotFullfillable);
        return;
    }
    if (requirements.Fullfilled) {
        TrackFightHorde(EFightResult::Success);
        // The requirements are met, so no gems are spent.
        Lure(0);
        return;
    }
    TrackFightHorde(EFightResult::GemSpendingNeededForRequirements);
    const PurchaseCost cost = RequirementCost(*_Horde, Island::Client().GetMissionRequirements(*_Horde));
    // The popup lists just the missing part, while the gem price is worked out from the full cost
    // and the same profile.
    const PurchaseCost missing = cost.CalculateMissingSpendableCosts(PlayerProfile::Client());
    SpendGemsPopup::Show(
        SpendGemsPopup::Data{.BlockType = SpendGemsPopup::EBlockType::NeedResources,
                             .AlreadyUpgradingItemName = {},
                             .BlockedItemName = {},
                             .MissingResources = UIGameUtils::ConvertSpendableCostToRewardList(missing),
                             .GemCosts = cost.GetGemCostsForPurchasingSpendableCosts(PlayerProfile::Client()),
                             .OnAcceptSpendGems = {this, &HordeInfoDialog::Lure},
                             .OnAcceptSpendGemsFor = {},
                             .ItemToPurchase = nullptr});
}

// Sends the request, either directly with 0 gems or as the popup's callback with the amount that
// the player accepted.
void HordeInfoDialog::Lure(int spendGems) {
    TrackFunnel("LureHorde", {"Mission", MissionName()});
    if (!_Horde) {
        return;
    }
    Island& island = Island::Client();
    // Event hordes have their own check and request, and spendGems is not used for them.
    if (_Horde->IsEventHorde) {
        const EmergencyCallResult check = island.CheckIfCanEventHordeAttack(_Horde->ObjectID);
        if (!check.IsAllowed()) {
            // The check reports an EmergencyCallError, which is converted so that the common error
            // display can show it.
            NetworkErrorUI::DefaultErrorUI(ErrorResult<BackendErrorCode>::From(
                BackendErrorHandler::TransformTo<EmergencyCallError, BackendErrorCode>(check.Result)));
            return;
        }
        island.RequestEventHordeLure(_Horde->ObjectID, {this, &HordeInfoDialog::OnLured}, {});
        return;
    }
    island.RequestHordeLure(_Horde->ObjectID, spendGems, {this, &HordeInfoDialog::OnLured}, {}, true);
}

void HordeInfoDialog::OnLured() {
    // Goes through Close and not CloseMenu, so the rule about running requests applies here too.
    Close();
}

void HordeInfoDialog::ARButtonClicked() {
    // The click is ignored until the preview has finished loading and has produced an object.
    if (!_Load || !_Load->IsCompleted() || !_Load->Internal.Obj) {
        return;
    }
    if (const Ref<ARCameraManager> camera = AR::CreateARCamera()) {
        ARMenu::ShowModelWithCamera(_Load, camera);
    }
}

// Sends nothing outside the tutorial or with the toggle off. The list holds keys and values in
// turn, so its length must be even.
void HordeInfoDialog::TrackFunnel(std::string_view funnelEvent, std::vector<std::string> keyValues) const {
    if (Tutorial::IsTutorialActive() && GlobalFeatureToggleConfig::Instance()->SendTutorialIslandFunnelToSplunk) {
        SessionTracker::TrackFunnel(std::string(TutorialFunnel), std::string(funnelEvent), keyValues);
    }
}

void HordeInfoDialog::TrackFightHorde(EFightResult result) const {
    TrackFunnel("ClickFightHorde", {"Mission", MissionName(), "Result", std::string(EnumName(result))});
}

void NoRewardsWarningDialog::OnShowing(const Model& model) {
    Super::OnShowing(model);
    // Kept until the yes button is pressed; the no button closes the dialog without calling it.
    _OnYES = model.YesPressed;
}

void NoRewardsWarningDialog::EXTERN_OnYesPressed() {
    SoundManager::Play(GlobalSoundConfig::Instance()->SellSound, Vector3());
    if (_OnYES) {
        // Runs before this dialog closes. For a fight it leads to FightHordeInternal, which tests
        // again that the horde dialog is still showing.
        _OnYES();
    }
    CloseMenu();
}

void NoRewardsWarningDialog::EXTERN_OnNoPressed() {
    SoundManager::Play(GlobalSoundConfig::Instance()->SellSound, Vector3());
    CloseMenu();
}

} // namespace Vantreel
