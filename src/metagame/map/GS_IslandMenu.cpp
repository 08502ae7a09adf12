/*
 * Brings up the island map in two strands. A start-up routine waits for the session, the tutorial
 * and the scene while a second one prolongs the loading; activation shows the HUD, starts the
 * music and listens for island changes. An activation that comes too early is noted in
 * _ShouldActivate and made up by the start-up. Each greeting and each newly gained island leads to
 * the offer triggers, except when a welcome-back bonus takes the greeting's place.
 */
#include "metagame/map/GS_IslandMenu.h"

#include "app/ApplicationMain.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "framework/core/CoroutineManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "framework/util/CoroutineUtils.h"
#include "game/session/InputController.h"
#include "metagame/island/Island.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/TargetedOfferSystem.h"
#include "network/session/Session.h"
#include "tutorial/FreeFlowManager.h"
#include "tutorial/IslandTutorialManager.h"
#include "ui/island/IslandHud.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandObjectView.h"
#include "ui/system/GeneralPopup.h"
#include "ui/system/popups/GameplayHintPopUp.h"

namespace Vantreel {

REFLECT(GS_IslandMenu, type) {
    type.HANDLER(AutoLoadMission);
}

namespace {

constexpr std::string_view ArchipelagoScene = "Archipelago";
/// The greeting waits for the island HUD to have settled.
constexpr int GreetingDelayFrames = 4;

/// Until the routine ends, or for one frame when none was needed.
Routine WaitFor(RoutineHandle routine) {
    if (routine) {
        co_yield routine;
    } else {
        co_yield NextFrame;
    }
}

// The trigger is captured by value because the lambda runs a frame later, when this parameter is
// gone.
void TriggerNextFrame(ETriggerType trigger) {
    CoroutineManager::StartSafeCoroutine(
        CoroutineUtils::CallAfterNFrames(1, [trigger] { TargetedOfferSystem::Trigger(trigger); }));
}

} // namespace

void GS_IslandMenu::LoadIslandMenu() {
    ApplicationMain::LoadMetaGame(true);
}

void GS_IslandMenu::OnInit() {
    Super::OnInit();
    StartRoutineOnStatemachine(Handler());
}

// Runs beside StartUp rather than after it: StartUp's handle is not yielded on, so this loop can
// renew the loading frame by frame until _IsInitDone is set.
Routine GS_IslandMenu::Handler() {
    StartRoutineOnStatemachine(StartUp());
    while (!_IsInitDone) {
        ApplicationMain::KeepLoadingFor(1);
        co_yield NextFrame;
    }
}

Routine GS_IslandMenu::StartUp() {
    _IsInitDone = false;
    co_yield WaitFor(Session::WaitForSession());
    _DoNotShowHud = false;
    _AutoStartsLevel = false;

    // Waits only while the tutorial is unfinished and its manager does not exist yet. A finished
    // tutorial passes at once, possibly without a manager, hence the test that follows.
    while (!IslandTutorialManager::IsTutorialFinished() && !IslandTutorialManager::Instance()) {
        co_yield NextFrame;
    }
    if (const Ref<IslandTutorialManager> tutorial = IslandTutorialManager::Instance()) {
        co_yield tutorial->Initialize();
    }
    if (IslandTutorialManager::IsHordeAutoStart()) {
        _DoNotShowHud = true;
        _AutoStartsLevel = true;
    }

    // The scene is left out only when both conditions hold. With the optimisations off, a level
    // that starts by itself still gets the map loaded.
    if (!(ApplicationMain::LoadingScreenOptimizations() && _AutoStartsLevel)) {
        co_yield StartRoutineOnStatemachine(ApplicationMain::LoadSceneAdditively(std::string(ArchipelagoScene)));
    }

    // Must come before the wait for loading to end. Handler keeps prolonging the loading until it
    // sees this flag, so in the other order each would wait for the other.
    _IsInitDone = true;
    co_yield WaitFor(ApplicationMain::WaitUntilLoadingIsDone());

    if (_AutoStartsLevel) {
        if (const Ref<IslandTutorialManager> tutorial = IslandTutorialManager::Instance()) {
            tutorial->AutoStartLevel();
        }
    } else if (_ShouldActivate) {
        // Cleared first, so the owed activation is made up once.
        _ShouldActivate = false;
        DoActivate();
    }

    FreeFlowManager::InitManagers(FreeFlowManager::GetManagers(GetSceneObject()));
    if (const Ref<IslandTutorialManager> tutorial = IslandTutorialManager::Instance()) {
        tutorial->SetReady();
    }
    if (const Ref<InputController> input = InputController::Instance()) {
        input->SetDragMinimumDistance(input->DragMinimumDistanceNonActionPhase);
    }
}

void GS_IslandMenu::OnActivate() {
    if (!IslandHud::Instance() || !ArchipelagoView::Instance()) {
        _ShouldActivate = true;
        return;
    }
    DoActivate();
}

void GS_IslandMenu::DoActivate() {
    if (!_DoNotShowHud) {
        IslandHud::Show();
    }
    // Validity is tested at activation, not again when the delay has run out.
    if (Island::Client().IsValid()) {
        CoroutineManager::StartSafeCoroutine(
            CoroutineUtils::CallAfterNFrames(GreetingDelayFrames, {this, &GS_IslandMenu::Greet}));
    }
    if (const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance()) {
        archipelago->PlayMusic();
    }
    // Removing the handler first keeps it subscribed once, however often the phase is entered.
    // Otherwise a second entry would make IslandChanged run twice for one signal.
    Signal<IslandStatusChangedSignal>::Event -= {this, &GS_IslandMenu::IslandChanged};
    Signal<IslandStatusChangedSignal>::Event += {this, &GS_IslandMenu::IslandChanged};
}

// A granted bonus shows only its pop-up; the offer triggers and the gameplay hint are then left
// for a later island change or entry.
void GS_IslandMenu::Greet() {
    PlayerProfile& profile = PlayerProfile::Client();
    if (!profile.CheckForWelcomeBackBonus()) {
        CheckTargetedOfferTriggers();
        return;
    }
    const Ref<GlobalLocalizationConfigs> texts = GlobalLocalizationConfigs::Instance();
    GeneralPopupModel model;
    model.Buttons = GeneralPopupModel::Button::Ok;
    model.Title = Localize(texts->WelcomeBackHeader);
    model.Message = Localize(texts->WelcomeBackText, profile.Name());
    GeneralPopup::Show(std::move(model));
}

// Fires one to three triggers, all delayed by a frame. A player back from a session with a locked
// box that cannot be opened gets all three; one with neither gets only IslandViewEntered.
void GS_IslandMenu::CheckTargetedOfferTriggers() {
    GameplayHintPopUp::ShowIfNeeded();
    TriggerNextFrame(ETriggerType::IslandViewEntered);
    const PlayerProfile& profile = PlayerProfile::Client();
    if (profile.HasLockedBox() && !profile.CanOpenGachaBox()) {
        TriggerNextFrame(ETriggerType::AllWorkersBusyWithBoxesIslandViewEntered);
    }
    if (MetaGameMain::SessionDone()) {
        TriggerNextFrame(ETriggerType::IslandViewFromActionSession);
    }
}

void GS_IslandMenu::IslandChanged(const IslandStatusChangedSignal& signal) {
    if (signal.OnIsland) {
        CheckTargetedOfferTriggers();
    }
}

void GS_IslandMenu::WhenDestroyed() {
    Super::WhenDestroyed();
    // Without this the signal would keep a handler bound to a destroyed object.
    Signal<IslandStatusChangedSignal>::Event -= {this, &GS_IslandMenu::IslandChanged};
    IslandObjectView::ClearMaterials();
}

} // namespace Vantreel
