/*
 * Prepares memory and the video recording for the fight, in routines that spread the work over
 * frames. Preload drops the menus of the build phase, cleans up assets and then preloads the
 * remaining actors one at a time. TryRecordVideo starts recording at once or, the first time, only
 * after a tutorial has explained it.
 */
#include "app/ApplicationMain.h"
#include "engine/scene/Scene.h"
#include "framework/content/ContentManager.h"
#include "framework/core/CoroutineManager.h"
#include "framework/util/CoroutineUtils.h"
#include "framework/util/VideoReplay.h"
#include "game/actors/Actor.h"
#include "game/session/GS_Action.h"
#include "game/session/MentorScreen.h"
#include "tutorial/FreeFlowManager.h"
#include "tutorial/IslandTutorialManager.h"
#include "tutorial/TutorialTracker.h"
#include "ui/campbuilding/BuildTrapMenu.h"
#include "ui/campbuilding/BuyBuilderMenu.h"
#include "ui/campbuilding/InstantBuyMenu.h"
#include "ui/campbuilding/SellTrapMenu.h"
#include "ui/campbuilding/StopUpgradeDialog.h"
#include "ui/campbuilding/TrapInfoAndBoostPanel.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/loadout/HeroScreenCompanionsMenu.h"
#include "ui/loadout/HeroScreenConsumablesMenu.h"
#include "ui/loadout/HeroScreenMenu.h"
#include "ui/loadout/HeroScreenWeaponsMenu.h"
#include "ui/shop/cards/GachaCardOverview.h"
#include "ui/system/IntroTrapZombieScreen.h"

namespace Vantreel {

namespace {

// The fold over the comma operator calls DestroyMenu on the menus in the order they are listed.
template <class... Menus>
void DestroyMenus() {
    (Menus::DestroyMenu(), ...);
}

void StartRecording() {
    try {
        VideoReplay::StartRecording();
        // Internal recording errors are left out of the log. Neither an error nor an exception
        // leaves this function, so a failed recording does not stop the fight.
        if (VideoReplay::HasError() && !VideoReplay::IsInternalRecordingError(VideoReplay::Error())) {
            Dbg::Error("Failed to start recording: {0}", VideoReplay::Error());
        }
    } catch (const std::exception& error) {
        Dbg::Error("Exception when start recording: {0}", error.what());
    }
}

// The first waits give the tutorial, requested just before, time to open the mentor screen.
// Without them the loop could find no screen and start recording at once.
Routine StartRecordingAfterExplanation() {
    co_yield CoroutineUtils::WaitForEndFrame;
    co_yield CoroutineUtils::WaitForEndFrame;
    co_yield CoroutineUtils::WaitFor500Ms;
    while (MentorScreen::Instance() && MentorScreen::Instance()->IsActiveAndEnabled()) {
        co_yield CoroutineUtils::WaitForEndFrame;
    }
    StartRecording();
}

} // namespace

Routine GS_Action::Preload() {
    GachaCardOverview::Clean();
    DestroyMenus<TrapPlacingHUD, HeroScreenMenu, HeroScreenConsumablesMenu, HeroScreenCompanionsMenu,
                 HeroScreenWeaponsMenu, BuildTrapMenu, InstantBuyMenu, IntroTrapZombieScreen, SellTrapMenu,
                 StopUpgradeDialog, BuyBuilderMenu, TrapInfoAndBoostPanel>();
    // Gives the destroyed menus a frame to go, so that the clean-up can find their assets unused.
    co_yield NextFrame;
    co_yield ContentManager::CleanUpUnusedAssets(ApplicationMain::AssetBundlesKeptInMemory);

    const std::vector<Ref<Actor>> actors = FindObjectsOfType<Actor>(EInactive::Include);
    co_yield NextFrame;
    for (const Ref<Actor> actor : actors) {
        // The list is held across frames, so an actor may have been destroyed since it was made.
        // Zombies are skipped, and yielding after each preload spreads the load.
        if (actor && !actor->IsZombie()) {
            actor->Preload();
            co_yield NextFrame;
        }
    }
}

void GS_Action::TryRecordVideo() {
    if (!VideoReplay::IsAvailable() || !VideoReplay::IsEnabled || IslandTutorialManager::IsOnTutorialIsland()) {
        return;
    }
    // Once the flag is set, the explanation is skipped and recording starts directly.
    if (TutorialTracker::IsSet(ETutorialFlags::FreeFlow_ReplayKit)) {
        StartRecording();
    } else {
        FreeFlowManager::ForceTutorial(ETutorialFlags::FreeFlow_ReplayKit);
        CoroutineManager::StartSafeCoroutine(StartRecordingAfterExplanation());
    }
}

} // namespace Vantreel
