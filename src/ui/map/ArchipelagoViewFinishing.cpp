/*
 * Ends an island: the boss dialogs beforehand, then the flight, fireworks, finish request,
 * rewards, dialogs and the step to the next island. IslandIsDone queues these as jobs, and their
 * order matters because FinishingIsland writes the outcome into _IslandFinishData, which the
 * reward, dialog and forward jobs behind it read. When the request fails, those three end at once
 * and the queue moves on. _FinishingIsland spans the time from IslandIsDone to the answer of the
 * request.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/storage/Preferences.h"
#include "framework/core/CoroutineRunner.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/api/Responses.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/PremiumPassConfig.h"
#include "network/rest/RestResponse.h"
#include "tutorial/IslandDialogsManager.h"
#include "tutorial/TutorialCutsceneMode.h"
#include "tutorial/freeflow/FreeFlowTriggers.h"
#include "ui/island/IslandInfo.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandCamera.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/UIManager.h"
#include "ui/shop/boxes/OpenBoxScreen.h"
#include "ui/shop/rewards/RewardsMenu.h"
#include "ui/system/popups/EndOfContentPopup.h"
#include "ui/system/popups/TextPopup.h"

namespace Vantreel {

namespace {

constexpr std::string_view LastEndBossDialogKey = "LastEndBossDialogOnIsland";
/// The flight out over the finished island.
constexpr float FinishFlightTimeFactor = 5;
constexpr float EndBossFlightTimeFactor = 0.5f;

} // namespace

// Refuses a second finish while one is under way, and also while the rewards menu is open; of the
// island's own answer, Busy alone counts here.
bool ArchipelagoView::CanFinishIsland() const {
    if (_FinishingIsland || !InteractionsAllowed()) {
        return false;
    }
    if (const Ref<RewardsMenu> rewards = RewardsMenu::Instance(); rewards && rewards->ShowingOrShown()) {
        return false;
    }
    return !Island::Client().CheckIfCanFinishIsland().Busy;
}

void ArchipelagoView::PlayIslandEndBossDialogs() {
    const Ref<IslandVisual> current = _CurrentIsland;
    if (!current || !current->FinalPhase() || current->FinalPhaseDone()) {
        return;
    }
    const Island& island = Island::Client();
    // The preference holds one island id, so the mark of a new island replaces that of the one
    // before.
    if (Preferences::GetString(LastEndBossDialogKey) == island.IslandId()) {
        return;
    }
    const auto& hordes = island.Hordes();
    const auto boss =
        std::ranges::find_if(hordes, [](const Shared<IslandHorde>& h) { return h && h->IsEndFightHorde(); });
    if (boss == hordes.end()) {
        return;
    }
    // Marked before the jobs run, so a second call while the flight is still queued does nothing.
    Preferences::SetString(LastEndBossDialogKey, island.IslandId());
    const Ref<IslandConfig> config = current->IslandConfig();
    MoveCameraToPosition(config->GetAbsolutePositionForFindLocation((*boss)->LocationId, false), -1,
                         EndBossFlightTimeFactor);
    QueueJob(PlayEndBossDialogsJob());
}

Routine ArchipelagoView::PlayEndBossDialogsJob() {
    const Ref<IslandDialogsManager> dialogs = Globals<IslandDialogsManager>::Instance();
    if (!dialogs) {
        co_return;
    }
    dialogs->PlayIslandEndBossDialogs(IslandConfig::Current());
    // The manager may go away during a yield, so it is tested again each frame; the job holds up
    // the queue until the dialog ends.
    while (dialogs && dialogs->IsPlayingDialog()) {
        co_yield EndOfFrame;
    }
}

void ArchipelagoView::IslandIsDone() {
    const Ref<IslandVisual> current = _CurrentIsland;
    // Set before anything is queued, so CanFinishIsland says no until FinishingIsland has its
    // answer.
    _FinishingIsland = true;
    FreeFlowFinishIsland::HasFinishedIsland = true;
    if (current) {
        MoveCameraToPosition(current->GetTransform().Position(), 0, FinishFlightTimeFactor);
    }
    // Replaces the whole record, so the success flag and next island of an earlier finish cannot
    // leak into these jobs.
    _IslandFinishData = {.FinishedIsland = IslandConfig::Current()};
    if (current) {
        QueueJob(PlayFireworks(current));
    }
    const Island& island = Island::Client();
    const Ref<PremiumPassConfig> pass = PremiumPassConfig::Instance();
    std::vector<GameItemReward> rewards =
        pass ? pass->GetIslandRewardsFor(island.Config()) : std::vector<GameItemReward>();
    QueueJob(FinishingIsland());
    const std::string configId = island.Config() ? island.Config()->ConfigId() : std::string();
    const PlayerProfile& profile = PlayerProfile::Client();
    // Asked before the request has run, so it tells whether the island was finished on an earlier
    // occasion; a repeat gets no reward job.
    if (!profile.HasFinishedIsland(configId)) {
        QueueJob(ShowRewardsForFinishingIsland(std::move(rewards)));
    }
    const Ref<IslandConfig> finished = _IslandFinishData.FinishedIsland;
    // After the last island there is nowhere to forward to, so the queue ends with the request
    // and, on a first finish, the rewards.
    if (profile.WillHaveFinishedAllIslands(finished ? finished->ConfigId() : configId)) {
        return;
    }
    QueueJob(PlayIslandFinishedDialogs());
    QueueJob(UpdateDirty());
    QueueJob(EnterPlayername());
    QueueJob(FixCloudIssue());
    QueueJob(AutoForward());
}

Routine ArchipelagoView::PlayFireworks(Ref<IslandVisual> visual) {
    if (visual) {
        co_yield StartSafeCoroutine(visual, visual->PlayAwesomeFireworks());
    }
}

Routine ArchipelagoView::FinishingIsland() {
    Island& island = Island::Client();
    while (island.CheckIfCanFinishIsland().Busy) {
        co_yield EndOfFrame;
    }
    const auto result = island.FinishIsland();
    if (result.Response) {
        co_yield result.Response;
    }
    // Cleared before the result is looked at, so a failed request leaves the player free to try
    // again.
    _FinishingIsland = false;
    UIManager::CloseAll(true, true, true);
    // Only a request that was sent and succeeded forwards the player and shows the island's rewards.
    _IslandFinishData.RequestSucceeded = result.Response && result.Response->IsOk();
    if (!_IslandFinishData.RequestSucceeded) {
        co_return;
    }
    _IslandFinishData.AutoForwardToIsland = result.Response->Data.Island;
    const PlayerProfile& profile = PlayerProfile::Client();
    // The flag is cleared while islands remain and set when the popup shows, so the popup comes
    // once for each time the player reaches the end of the islands.
    if (!profile.HasFinishedAllIslands()) {
        SetHasSeenEndOfContentPop(false);
    } else if (!HasSeenEndOfContentPop()) {
        SetHasSeenEndOfContentPop(true);
        EndOfContentPopup::Show();
    }
}

Routine ArchipelagoView::ShowRewardsForFinishingIsland(std::vector<GameItemReward> sortedRewards) {
    if (!_IslandFinishData.RequestSucceeded) {
        co_return;
    }
    const Ref<MetaGameGlobalConfig> globals = MetaGameGlobalConfig::Instance();
    Ref<BaseGameItemConfig> box = globals->IslandFinishedBox;
    if (!box) {
        box = globals->CampLevelRewardBox;
    }
    // Rewards go by the number of their type, with 0 for one without a config, and equal types
    // keep their order: types 3, 1, none, 1 become none, 1, 1, 3.
    std::ranges::stable_sort(sortedRewards, {}, [](const GameItemReward& reward) {
        return reward.ItemConfig ? ToInt(reward.ItemConfig->Type) : 0;
    });
    OpenBoxScreen::Show(OpenBoxScreen::Model(box, std::move(sortedRewards)));
    const Ref<OpenBoxScreen> screen = OpenBoxScreen::Instance();
    if (!screen) {
        co_return;
    }
    // Comes before the wait, which would end at once if the state were still Closed from an
    // earlier opening.
    screen->ResetState();
    while (screen && screen->GetState() != OpenBoxScreen::EScreenState::Closed) {
        co_yield EndOfFrame;
    }
    while (TutorialCutsceneMode::IsActive) {
        co_yield EndOfFrame;
    }
}

Routine ArchipelagoView::PlayIslandFinishedDialogs() {
    if (!_IslandFinishData.AutoForwardToIsland) {
        co_return;
    }
    const Ref<IslandDialogsManager> dialogs = Globals<IslandDialogsManager>::Instance();
    if (!dialogs) {
        co_return;
    }
    dialogs->PlayIslandFinishedDialogs(_IslandFinishData.FinishedIsland);
    while (dialogs && dialogs->IsPlayingDialog()) {
        co_yield EndOfFrame;
    }
}

Routine ArchipelagoView::EnterPlayername() {
    FreeFlowEnterPlayername::ShouldEnterPlayername = true;
    // The wait ends as soon as one of the three conditions turns false; with the toggle off it
    // does not begin, and the request flag stays set.
    while (FreeFlowEnterPlayername::IsActive && FreeFlowEnterPlayername::ShouldEnterPlayername &&
           GlobalFeatureToggleConfig::Instance()->FeatureToggleShowPlayernameDialog) {
        co_yield EndOfFrame;
    }
}

Routine ArchipelagoView::AutoForward() {
    // Empty after a failed request or when the answer names no island, and then nothing opens.
    const Shared<IslandState> forward = _IslandFinishData.AutoForwardToIsland;
    if (!forward) {
        co_return;
    }
    co_yield EndOfFrame;
    if (const Ref<IslandVisual> visual = FindIsland(forward->ConfigId)) {
        IslandInfo::Show(IslandInfo::Model(visual, nullptr));
    }
}

void ArchipelagoView::ShowIsland(const IslandState& state) {
    const Ref<IslandVisual> visual = FindIsland(state.ConfigId);
    // A config id that names no island of this map has nothing to show.
    if (!visual) {
        return;
    }
    if (!visual->IsUnlocked()) {
        TextPopup::Show(Localize(GlobalLocalizationConfigs::Instance()->NotUnlockedIsland));
        return;
    }
    // Copies the state, since the caller's reference may be gone by the time the job runs.
    QueueJob(ShowIslandJob(visual, MakeShared<IslandState>(state)));
}

Routine ArchipelagoView::ShowIslandJob(Ref<IslandVisual> visual, Shared<IslandState> state) {
    co_yield EndOfFrame;
    if (visual) {
        IslandInfo::Show(IslandInfo::Model(visual, std::move(state)));
    }
}

} // namespace Vantreel
