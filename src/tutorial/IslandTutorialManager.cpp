/*
 * Drives the scripted lessons on the tutorial island: it joins the player to that island, picks
 * one tutorial step from the island's hordes and works through that step's actions one at a time.
 * Initialize decides whether the manager is needed and hands over to Setup, which fetches the
 * island state and chooses the first step; island state signals then make it choose again.
 * WhenUpdated does nothing until _ReadyToUpdate is set. The active action also supplies the
 * permissions behind the static Allow queries, which reach the manager through _Instance.
 */
#include "tutorial/IslandTutorialManager.h"

#include "app/config/InitialLocaConfig.h"
#include "engine/storage/Preferences.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "metagame/api/Responses.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/Island.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/rest/RestResponse.h"
#include "network/session/Session.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialShowDialogue.h"
#include "ui/island/IslandHud.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/UIManager.h"
#include "ui/system/AdminMessagesPopup.h"
#include "ui/system/NetworkErrorPopup.h"
#include "ui/system/WhatsNewPopup.h"

namespace Vantreel {

REFLECT(IslandTutorialManager::TutorialStep, type) {
    type.FIELD(TriggerMissionConfigId)
        .FIELD(UnfinishedTutorialStep)
        .FIELD(Priority)
        .FIELD(CampVisitMissionConfigId)
        .FIELD(ActionNode)
        .FIELD(VisibleObjects)
        .FIELD(HiddenObjects)
        .FIELD(HordeTarget)
        .FIELD(HordeRoadPosition)
        .FIELD(HordeIsRaiding)
        .FIELD(HideAllHordes)
        .FIELD(ItemToUpgrade)
        .FIELD(UpgradeToLevel)
        .FIELD(CampLevel);
}

REFLECT(IslandTutorialManager, type) {
    type.FIELD(TutorialSteps);
}

namespace {

// The presence of this key is enough to skip the tutorial; its value is not read.
constexpr std::string_view SkipNextStartKey = "Tutorial.SkipTutorialNextStart";
/// Unscaled seconds between two attempts at a setup that found no horde or whose request failed.
constexpr float SetupRetrySeconds = 2.0f;

// Empty without a global config, which IsTutorialFinished takes as having no tutorial to finish.
std::string TutorialIslandConfigId() {
    const Ref<GlobalTutorialConfig> config = GlobalTutorialConfig::Instance();
    return config ? config->TutorialIslandConfigId() : std::string();
}

} // namespace

// Static queries

Ref<IslandTutorialManager> IslandTutorialManager::Instance() {
    return _Instance;
}

bool IslandTutorialManager::IsOnTutorialIsland() {
    const Ref<GlobalTutorialConfig> config = GlobalTutorialConfig::Instance();
    return config && config->IsTutorialIsland(Island::Client().Config());
}

bool IslandTutorialManager::IsTutorialFinished() {
    // Without a valid profile the answer is no, so that a player whose progress is unknown does
    // not pass for one who is done.
    if (!PlayerProfile::Client().IsValid()) {
        return false;
    }
    // Without a tutorial island there is nothing to finish, and the island menu must not wait for a manager.
    const std::string tutorialIsland = TutorialIslandConfigId();
    return tutorialIsland.empty() || PlayerProfile::Client().IsIslandFinished(tutorialIsland);
}

bool IslandTutorialManager::IsHordeAutoStart() {
    return _Instance && Island::Client().HasAutoStartHorde();
}

// Like the three queries below: off the tutorial island everything is allowed, on it the active
// action decides, and on it without a manager nothing is allowed.
bool IslandTutorialManager::AllowIslandHUDButtons() {
    return !IsOnTutorialIsland() || (_Instance && _Instance->_AllowIslandHUDButtons);
}

bool IslandTutorialManager::AllowGachaBoxButtons() {
    return !IsOnTutorialIsland() || (_Instance && _Instance->_AllowGachaBoxButtons);
}

bool IslandTutorialManager::AllowCardCollectionButton() {
    return !IsOnTutorialIsland() || (_Instance && _Instance->_AllowCardCollectionButton);
}

bool IslandTutorialManager::AllowHordeFights() {
    return !IsOnTutorialIsland() || (_Instance && _Instance->_AllowHordeFights);
}

// Stricter than the negation of AllowHordeFights: on the tutorial island fights also stay blocked
// until Setup has chosen a step and set the state to Initilized.
bool IslandTutorialManager::BlockingHordeFight() {
    if (!IsOnTutorialIsland()) {
        return false;
    }
    return !_Instance || _Instance->_State != EState::Initilized || !_Instance->_AllowHordeFights;
}

// Life

void IslandTutorialManager::WhenCreated() {
    // A second manager leaves before it subscribes to the signals or replaces _Instance, so the
    // first one keeps working undisturbed.
    if (_Instance) {
        Dbg::Error("Multiple IslandTutorialManagers are not supported. Disabling this instance. Please delete any "
                   "incorrect instances.");
        GetSceneObject().SetActive(false);
        return;
    }
    _Instance = this;
    _ReadyToUpdate = false;
    Signal<IslandStatusChangedSignal>::Event += {this, &IslandTutorialManager::OnIslandStatusChanged};
    Signal<IslandStateChangedSignal>::Event += {this, &IslandTutorialManager::OnIslandStateChanged};
}

void IslandTutorialManager::WhenDestroyed() {
    // A rejected duplicate never owned the shared state, so its destruction must not clear what
    // the live manager still uses.
    if (_Instance != this) {
        return;
    }
    _Instance = nullptr;
    Signal<IslandStatusChangedSignal>::Event -= {this, &IslandTutorialManager::OnIslandStatusChanged};
    Signal<IslandStateChangedSignal>::Event -= {this, &IslandTutorialManager::OnIslandStateChanged};
    // These values and the arrows are shared beyond this object, so they are reset here lest
    // hordes stay hidden after the tutorial has gone.
    Tutorial::HideIslandHordes = false;
    Tutorial::CampVisitTutorialMission = {};
    TutorialArrow::HideAll(TutorialArrowId::Arrow_Invalid);
}

void IslandTutorialManager::RemoveManager() {
    // With the state Invalid, an island state signal that still arrives no longer chooses a step.
    _State = EState::Invalid;
    Destroy(GetSceneObject());
    _AutoHordeStart = false;
}

void IslandTutorialManager::OnIslandStatusChanged(const IslandStatusChangedSignal& signal) {
    if (!signal.OnIsland) {
        _State = EState::Invalid;
        Destroy(GetSceneObject());
    }
}

void IslandTutorialManager::OnIslandStateChanged(const IslandStateChangedSignal&) {
    // Ignored until Setup is through, because Setup makes the first choice itself. A session that
    // exists but is not initialized also holds the update back.
    if (_State == EState::Initilized && (!Session::IsInstantiated() || Session::Instance().IsInitialized())) {
        UpdateCurrentTutorialStep();
    }
}

// Setting up

Routine IslandTutorialManager::Initialize() {
    if (!Session::IsInstantiated() || !Session::Instance().IsInitialized()) {
        co_return;
    }
    // Updates stop here until SetReady or AutoStartMission allows them again.
    _ReadyToUpdate = false;
    _State = EState::Initializing;
    if (CommandLine::GetBool("-SkipTutorial", false) || Preferences::HasKey(SkipNextStartKey) || IsTutorialFinished()) {
        if (IsOnTutorialIsland()) {
            LeaveTutorialIsland();
        }
        RemoveManager();
        co_return;
    }
    Island& island = Island::Client();
    if (!island.Config()) {
        // The player has joined an island before and stands on none now, so the tutorial island is
        // not created a second time.
        if (TutorialTracker::IsSet(ETutorialFlags::HasJoinedIsland)) {
            RemoveManager();
            co_return;
        }
        if (!_IsJoiningIsland) {
            _IsJoiningIsland = true;
            const auto join = island.CreateAndJoinIsland(TutorialIslandConfigId(), {}, {}, false);
            co_yield join;
            if (!join->IsOk()) {
                OnJoinedIslandError(join->ErrorData);
                _AutoHordeStart = false;
                co_return;
            }
            // No setup from there, since this routine goes on to run Setup itself at its end.
            OnJoinedIsland(false);
        }
    } else if (!IsOnTutorialIsland()) {
        RemoveManager();
        co_return;
    }
    co_yield StartRoutine(Setup());
}

// Fetches the island state and chooses the first step. A failed request or an island without
// hordes leaves a flag behind that makes WhenUpdated try again through RetrySetupIfDue.
Routine IslandTutorialManager::Setup() {
    _IsSettingUp = true;
    Island& island = Island::Client();
    // Another state request may be under way; this one waits until the island is no longer busy.
    while (island.CheckIfCanRequestIslandState().Busy) {
        co_yield NextFrame;
    }
    const Shared<RestResponse<>> request = island.RequestCurrentState();
    co_yield request;
    _IsSettingUp = false;
    // Counted from the answer, not from the request: an answer at 30 s of unscaled time allows the
    // next attempt at 32 s.
    _NextSetupAttempt = Time::UnscaledTime() + SetupRetrySeconds;
    if (!request->IsOk()) {
        _SetupFailed = true;
        _AutoHordeStart = false;
        co_return;
    }
    _SetupFailed = false;
    _DelayTutorialSetup = false;
    if (island.HordeCount() > 0) {
        TutorialShowDialogue::PreloadVoiceOver();
        // Only the first horde decides whether its mission starts by itself; AutoStartMission
        // later lures that same front horde.
        const Ref<IslandMissionConfig> mission = island.Hordes().front()->MissionConfig();
        _AutoHordeStart = mission && mission->AutoStart;
        UpdateCurrentTutorialStep();
        // Set after the step is chosen, so that BlockingHordeFight does not let a fight through
        // before the step's permissions are in place.
        _State = EState::Initilized;
    } else {
        _CurrentTutorialStep = -1;
        _DelayTutorialSetup = true;
    }
}

void IslandTutorialManager::RetrySetupIfDue() {
    if (_IsSettingUp || Time::UnscaledTime() < _NextSetupAttempt) {
        return;
    }
    // Set before the routine starts, so that no later frame can begin a second setup, whether or
    // not the routine's body runs at once.
    _IsSettingUp = true;
    StartRoutine(Setup());
}

// Joining and leaving

void IslandTutorialManager::OnJoinedIsland(bool startSetup) {
    if (const Ref<ArchipelagoView> view = ArchipelagoView::Instance()) {
        view->ForceUpdate();
    }
    // Saved at once, so that Initialize can tell on a later start that an island was joined
    // before.
    TutorialTracker::Set({ETutorialFlags::HasJoinedIsland});
    ServerSavegame::Save();
    _IsJoiningIsland = false;
    if (startSetup) {
        StartRoutine(Setup());
    }
}

void IslandTutorialManager::OnJoinedIslandError(const Shared<ErrorResponse>& error) {
    NetworkErrorPopup::Model popup =
        error ? NetworkErrorPopup::Model::From(ErrorResult<BackendErrorCode>(error)) : NetworkErrorPopup::Model{};
    popup.DialogType = ENetworkDialogType::Custom;
    popup.ButtonAText = Localize(InitialLocaConfig::Instance()->Retry);
    popup.OnButtonA = {this, [this] {
                           JoinTutorialIsland();
                           NetworkErrorPopup::CloseMenu();
                       }};
    NetworkErrorPopup::Show(std::move(popup));
    if (error) {
        error->HasOwnPopup = true;
    }
    // Must be cleared, or the popup's retry would be turned away by the guard in
    // JoinTutorialIsland.
    _IsJoiningIsland = false;
}

void IslandTutorialManager::JoinTutorialIsland() {
    if (Island::Client().Config() || _IsJoiningIsland) {
        return;
    }
    _IsJoiningIsland = true;
    Island::Client().CreateAndJoinIsland(TutorialIslandConfigId(), {this, [this] { OnJoinedIsland(true); }},
                                         {this, &IslandTutorialManager::OnJoinedIslandError});
}

void IslandTutorialManager::LeaveTutorialIsland() {
    _State = EState::Invalid;
    Island::Client().RequestLeave();
}

// Choosing the step

const IslandTutorialManager::TutorialStep* IslandTutorialManager::CurrentStep() const {
    if (_CurrentTutorialStep < 0 || _CurrentTutorialStep >= static_cast<int>(TutorialSteps.size())) {
        return nullptr;
    }
    return &TutorialSteps[static_cast<std::size_t>(_CurrentTutorialStep)];
}

// An ordinary step needs a horde of its trigger mission and a flag that is still unset; a step
// with None as its flag has no such limit. Steps with an item to upgrade follow their own rules.
bool IslandTutorialManager::CanBeTriggered(const TutorialStep& step, const std::string& missionConfigId) const {
    if (!WeakAssetReference::IsNullOrEmpty(step.ItemToUpgrade)) {
        return CanItemUpgradeStepBeTriggered(step, missionConfigId);
    }
    return missionConfigId == step.TriggerMissionConfigId.AssetGUID &&
           (step.UnfinishedTutorialStep == ETutorialFlags::None ||
            !TutorialTracker::IsSet(step.UnfinishedTutorialStep));
}

// Here the flag works the other way round: meeting the trigger mission sets and saves it, and from
// then on the step can trigger with any mission while the camp level equals the step's and the
// item is below its target. This const check therefore changes the saved progress.
bool IslandTutorialManager::CanItemUpgradeStepBeTriggered(const TutorialStep& step,
                                                          const std::string& missionConfigId) const {
    const ETutorialFlags flag = step.UnfinishedTutorialStep;
    if (missionConfigId == step.TriggerMissionConfigId.AssetGUID && flag != ETutorialFlags::None &&
        !TutorialTracker::IsSet(flag)) {
        TutorialTracker::Set({flag});
        ServerSavegame::Save();
    }
    PlayerProfile& profile = PlayerProfile::Client();
    if ((flag != ETutorialFlags::None && !TutorialTracker::IsSet(flag)) || step.CampLevel != profile.CampLevel()) {
        return false;
    }
    // A camp item of that config is no inventory item, so it never triggers the step.
    const Shared<InventoryItem> item = profile.FindInventoryItem(step.ItemToUpgrade.Load<BaseGameItemConfig>());
    // With a target level of 3, an item at level 2 passes and one at level 3 does not.
    if (!item || item->Level >= step.UpgradeToLevel) {
        return false;
    }
    // A busy answer also counts, so a check that is merely busy does not make the step drop out.
    return profile.CheckIfCanReqUpgradeInventoryItem(item).IsAllowedOrBusy();
}

// Returns the index of the triggerable step with the lowest Priority, or -1. No match at all also
// empties the action list and lifts the restrictions; an island without hordes returns before
// that.
int IslandTutorialManager::CheckTutorialStep() {
    const Island& island = Island::Client();
    if (!island.IsValid() || island.HordeCount() == 0) {
        return -1;
    }
    int best = -1;
    for (const Shared<IslandHorde>& horde : island.Hordes()) {
        // There is no early exit: each step is tested against each horde, so an upgrade step can
        // set its flag even when another step wins.
        for (int index = 0; index < static_cast<int>(TutorialSteps.size()); ++index) {
            const TutorialStep& step = TutorialSteps[static_cast<std::size_t>(index)];
            if (!CanBeTriggered(step, horde->MissionConfigId())) {
                continue;
            }
            // The strict comparison keeps the earlier find on a tie: for one horde and triggerable
            // steps of priority 5, 2 and 2, index 1 wins.
            if (best == -1 || step.Priority < TutorialSteps[static_cast<std::size_t>(best)].Priority) {
                best = index;
            }
        }
    }
    if (best == -1) {
        _Actions.clear();
        ActivateNextAction();
    }
    return best;
}

void IslandTutorialManager::UpdateCurrentTutorialStep() {
    const int chosen = CheckTutorialStep();
    // An unchanged step keeps its remaining actions; collecting them again would start the lesson
    // over on every state signal.
    if (chosen == _CurrentTutorialStep) {
        return;
    }
    _CurrentTutorialStep = chosen;
    const TutorialStep* step = CurrentStep();
    bool showHordes = true;
    if (step) {
        CollectActions();
        showHordes = !step->HideAllHordes;
    }
    // Both the shared flag and the visual that exists now are set; without a step the hordes are
    // shown.
    Tutorial::HideIslandHordes = !showHordes;
    if (const Ref<IslandVisual> visual = IslandVisual::Current()) {
        visual->ShowHordes(showHordes);
        visual->ShowSideMissions(showHordes);
    }
    Tutorial::CampVisitTutorialMission = step ? step->CampVisitMissionConfigId : WeakAssetReference{};
    // Only the latest step's arrow counts while the island HUD is still hidden.
    _VisitCampArrow.Stop();
    _VisitCampArrow = StartRoutine(ShowVisitCampArrowWhenHudIsShown());
}

Routine IslandTutorialManager::ShowVisitCampArrowWhenHudIsShown() {
    while (true) {
        const Ref<IslandHud> hud = IslandHud::Instance();
        if (hud && hud->Visibility() == EMenuVisibility::Shown) {
            break;
        }
        co_yield NextFrame;
    }
    // Read after the wait, so the arrow follows the step that is current when the HUD appears.
    const TutorialStep* step = CurrentStep();
    if (step && !WeakAssetReference::IsNullOrEmpty(step->CampVisitMissionConfigId)) {
        TutorialArrow::ShowArrow(TutorialArrowId::Arrow_VisitCamp);
    } else {
        TutorialArrow::HideArrow(TutorialArrowId::Arrow_VisitCamp);
    }
}

void IslandTutorialManager::CollectActions() {
    _Actions.clear();
    const TutorialStep* step = CurrentStep();
    // A step without an action node leaves the list empty but keeps the previous active action,
    // which RunActiveAction lets finish first.
    if (!step || !step->ActionNode) {
        return;
    }
    _Actions = CollectChildActions(*step->ActionNode);
    ActivateNextAction();
}

// Takes the permissions from the front action, or allows everything when none is left, then
// signals so that listeners can read them anew. The action stays in the list until it is done.
void IslandTutorialManager::ActivateNextAction() {
    if (_Actions.empty()) {
        _ActiveAction = nullptr;
        _AllowHordeFights = true;
        _AllowIslandHUDButtons = true;
        _AllowGachaBoxButtons = true;
        _AllowCardCollectionButton = true;
    } else {
        _ActiveAction = _Actions.front();
        _AllowCardCollectionButton = _ActiveAction->AllowCardCollectionButton;
        _AllowHordeFights = _ActiveAction->AllowHordeFights;
        _AllowGachaBoxButtons = _ActiveAction->AllowBoxButtons;
        _AllowIslandHUDButtons = _ActiveAction->AllowIslandHUDButtons;
    }
    Signal<>::Fire(UpdateTutorialPermissionsSignal{});
}

// Every frame

void IslandTutorialManager::WhenUpdated() {
    if (!_ReadyToUpdate) {
        return;
    }
    const bool islandMenuHidden =
        MetaGameMain::Instance() && MetaGameMain::ActiveStateId() != MetaGameMain::EState::IslandView;
    // A pending automatic horde start has to work outside the island view too; everything else
    // waits for that view, and nothing runs during a join.
    if ((!_AutoHordeStart && islandMenuHidden) || _IsJoiningIsland) {
        return;
    }
    // No step has been set up yet, so the frame is spent on a possible retry only.
    if (_DelayTutorialSetup || (_State == EState::Initializing && _SetupFailed)) {
        RetrySetupIfDue();
        return;
    }
    if (_AutoHordeStart && AutoStartMission()) {
        return;
    }
    ApplyArrowLists();
    RunActiveAction();
}

void IslandTutorialManager::ApplyArrowLists() {
    const TutorialStep* step = CurrentStep();
    if (_ShowHideObjects || !step) {
        return;
    }
    // An id in both lists ends up hidden, since the hiding loop runs last.
    for (const TutorialArrowId id : step->VisibleObjects) {
        TutorialArrow::ShowArrow(id);
    }
    for (const TutorialArrowId id : step->HiddenObjects) {
        TutorialArrow::HideArrow(id);
    }
    _ShowHideObjects = true;
}

void IslandTutorialManager::RunActiveAction() {
    const Ref<ArchipelagoView> view = ArchipelagoView::Instance();
    if (!view || !view->InteractionsAllowed() || !IslandVisual::Current() || !_ActiveAction) {
        return;
    }
    // Other actions pause, with their countdown, while a menu covers the root menu or is about to.
    if (!_ActiveAction->ForceUpdateOnIsland &&
        (UIManager::IsAnythingHidingRootMenu() || UIManager::WillAnythingHideRootMenu())) {
        return;
    }
    // Kept: a step that finishes may choose the next island step, which replaces the list and the active action.
    const Ref<TutorialBase> action = _ActiveAction;
    if (!action->CountDownAndRun(Time::DeltaTime())) {
        return;
    }
    // The action is removed only if it still leads the list; otherwise the first action of a newly
    // chosen step would be lost.
    if (!_Actions.empty() && _Actions.front() == action) {
        _Actions.erase(_Actions.begin());
        // The list changed but the active action did not, as with a new step that has no action
        // node. The list is then empty, so this lifts the restrictions.
        ActivateNextAction();
    } else if (_ActiveAction == action) {
        ActivateNextAction();
    }
}

// Returns true only when it has just requested the lure, which makes WhenUpdated skip the rest of
// that frame. When no horde is to be started it opens the way for updates instead.
bool IslandTutorialManager::AutoStartMission() {
    // Both popups are asked before either answer is tested, so a due WhatsNewPopup does not keep
    // CheckAndBlockGame from running.
    const bool whatsNew = WhatsNewPopup::NeedShow();
    const bool blocked = AdminMessagesPopup::CheckAndBlockGame();
    if (whatsNew || blocked) {
        return false;
    }
    Island& island = Island::Client();
    if (_AutoHordeStart && island.HordeCount() > 0) {
        const std::string hordeId = island.Hordes().front()->ObjectID;
        island.RequestHordeLure(hordeId, 0, {}, [hordeId](const ErrorResult<HordeInteractionError>& error) {
            Dbg::ReleaseWarning("Tutorial-Error while luring Horde {0}", error.Message());
        });
        // Cleared without waiting for the answer, so later frames do not send the request again;
        // an error is only logged.
        _AutoHordeStart = false;
        return true;
    }
    _ReadyToUpdate = true;
    return false;
}

// Called by the island menu

void IslandTutorialManager::SetReady() {
    _ReadyToUpdate = true;
}

void IslandTutorialManager::AutoStartLevel() {
    AutoStartMission();
}

// Like the two queries below, it answers from the current step and falls back to a neutral value
// without one: 0, an empty string or false.
float IslandTutorialManager::GetHordePosition() const {
    const TutorialStep* step = CurrentStep();
    return step ? step->HordeRoadPosition : 0.0f;
}

std::string IslandTutorialManager::GetHordeTarget() const {
    const TutorialStep* step = CurrentStep();
    const Ref<GlobalTutorialConfig> config = GlobalTutorialConfig::Instance();
    return step && config ? config->GetLocationIdForTarget(step->HordeTarget) : std::string();
}

// The horde is not looked at; the step's setting holds for whichever one is asked about.
bool IslandTutorialManager::IsHordeRaiding(const IslandHorde&) const {
    const TutorialStep* step = CurrentStep();
    return step && step->HordeIsRaiding;
}

} // namespace Vantreel
