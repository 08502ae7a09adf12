/*
 * Carries a finished fight from its finish reason to the island map. `Switch` stores the reason
 * and the tracking data, and the phase then shows a splash. When that closes, the outcome is
 * booked with the server if it has a horde or call to book, and `OnRewardsBooked` leads on to
 * `Conclude`, which shows and reports the result. The steps are chained by callbacks and share
 * `_FinishReason`, `_TrackingData` and the send counter. They read the level's parameters from
 * `GameMain`, so these must stay set until `LoadIslandView` resets them.
 */
#include "game/session/GS_Result.h"

#include "app/ApplicationMain.h"
#include "app/config/GlobalConfig.h"
#include "app/config/InitialLocaConfig.h"
#include "engine/device/PhoneServices.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/TimeScaleManager.h"
#include "framework/util/VideoReplay.h"
#include "game/level/LevelInstance.h"
#include "game/session/GameModeState.h"
#include "metagame/achievements/AchievementState.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/map/GS_IslandMenu.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/TargetedOfferSystem.h"
#include "platform/telemetry/GameDataTracker.h"
#include "platform/telemetry/SplunkConnector.h"
#include "tutorial/Tutorial.h"
#include "ui/currency/ResourceBar.h"
#include "ui/hud/RateOurGamePopup.h"
#include "ui/hud/ResultScreenMenu.h"
#include "ui/hud/VictoryDefeatSplashScreen.h"
#include "ui/system/NetworkErrorPopup.h"
#include "ui/system/TextNotification.h"
#include "ui/system/popups/CrossPromotionPopup.h"

namespace Vantreel {

REFLECT(GS_Result, type) {
    type.HANDLER(EXTERNAL_LoadIslandView);
}

namespace {

/// How often a failed result is sent again without asking.
constexpr int AutoRetries = 1;
constexpr float SplashHideSeconds = 1.0f;
constexpr int AllStars = 3;
constexpr int FirstHardHordeLevel = 3;

// Anything but a win, a timeout included, is calculated as forced lost. Without a mission the
// progress is a default one.
MissionProgress ProgressOf(EFinishReason reason) {
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    return mission ? mission->CalculateProgress(/*forceLost=*/!GS_Result::IsWin(reason)) : MissionProgress();
}

// A timeout is never booked, whatever was being played. Otherwise one of the three kinds that
// `BookWin` and `BookLoss` can address must be present.
bool HasSomethingToBook(EFinishReason reason) {
    const bool isKnownToServer =
        GameMain::IsEmergencyCall() || GameMain::IsEventHorde() || !GameMain::IslandHordeId().empty();
    return isKnownToServer && reason != EFinishReason::ConnectionTimeout;
}

// The order of the checks matters: an emergency call goes first, then an event horde, and the
// island horde is what remains. `BookLoss` must keep the same order, so that a fight is booked
// under the same id either way.
void BookWin(const SessionTrackingData& data, Island::RewardsCallback onSuccess, ErrorResponseCallback onError) {
    if (GameMain::IsEmergencyCall()) {
        PlayerProfile::Client().WinEmergencyCall(GameMain::EmergencyCallId(), data, onSuccess, onError);
    } else if (GameMain::IsEventHorde()) {
        Island::Client().RequestEventHordeWin(GameMain::EventHordeId(), data, onSuccess, onError);
    } else {
        Island::Client().RequestHordeWin(GameMain::IslandHordeId(), data, onSuccess, onError,
                                         /*defaultErrorHandling=*/false);
    }
}

void BookLoss(const SessionTrackingData& data, Island::RewardsCallback onSuccess, ErrorResponseCallback onError) {
    if (GameMain::IsEmergencyCall()) {
        PlayerProfile::Client().LoseEmergencyCall(GameMain::EmergencyCallId(), data, onSuccess, onError);
    } else if (GameMain::IsEventHorde()) {
        Island::Client().RequestEventHordeLose(GameMain::EventHordeId(), data, onSuccess, onError);
    } else {
        Island::Client().RequestHordeLose(GameMain::IslandHordeId(), data, onSuccess, onError,
                                          /*defaultErrorHandling=*/false);
    }
}

/// The bar keeps showing the old amounts until the rewards have flown into it.
void FreezeCurrencies(const std::vector<GameItemReward>& rewards) {
    for (const GameItemReward& reward : rewards) {
        if (reward.ItemConfig && reward.ItemConfig->Type == EItemType::Currency) {
            ResourceBar::LockItemRefresh(reward.ItemConfig.Get(), reward.Amount);
        }
    }
}

// Takes the mission from the session data, not from `GameMain`, and names the level by the first
// variation, or by an empty one if the mission has none.
void ReportLevelEnd(bool isWin) {
    const Shared<SessionData> session = MetaGameMain::SessionData;
    if (session && session->MissionConfig) {
        const std::vector<std::string>& variations = session->MissionConfig->VariationIds;
        const GameMainParameters played(session->MissionConfig, variations.empty() ? std::string() : variations.front(),
                                        ELevelMode::FightHorde);
        CrashReporter::Instance().LogLevelEnd(played.GetLevelName(), std::nullopt, isWin);
    }
}

void ReportBattle(EFinishReason reason, const MissionProgress& progress, const SessionTrackingData& trackingData) {
    GameDataTracker::Add("battleResult", EnumName(reason));
    GameDataTracker::Add("playerWon", GS_Result::IsWin(reason));
    GameDataTracker::Add("starRating", progress.Stars);
    GameDataTracker::Add("absoluteCompletionProgress", progress.AbsoluteProgress);
    GameDataTracker::Add("maxProgress", progress.MaxValue);
    GameDataTracker::Add("ownCamp", !GameMain::VisitingOtherCamp());
    GameDataTracker::Add("killedZombies", trackingData.KilledZombies);
    GameDataTracker::SendGameData();
}

// An event horde counts as such whatever its level. For others, level 0 gives `LossEasyHorde`,
// levels 1 and 2 give `ActionSessionLoss`, and 3 or more gives `LossHardHorde`.
ETriggerType LostHordeTrigger(int hordeLevel) {
    if (GameMain::IsEventHorde()) {
        return ETriggerType::LossEventHorde;
    }
    if (hordeLevel <= 0) {
        return ETriggerType::LossEasyHorde;
    }
    return hordeLevel < FirstHardHordeLevel ? ETriggerType::ActionSessionLoss : ETriggerType::LossHardHorde;
}

// Resets the parameters first, so whatever depends on the mission has to be read before this is
// called.
void LoadIslandView() {
    GameMain::ResetParameters();
    AchievementState::Instance().RequestUpdateAllAchievements();
    // A level load that is already running is left to finish, and no second one is started.
    if (!ApplicationMain::IsLoadingLevel()) {
        GS_IslandMenu::LoadIslandMenu();
    }
    if (VideoReplay::IsAvailable() && VideoReplay::IsRecordingAvailable()) {
        // The click is reported before the recording is discarded.
        if (VideoReplay::WasClicked) {
            SplunkConnector::SendData(Json::Object({{"videoReplayWasClicked", true}}));
        }
        VideoReplay::Discard();
    }
}

} // namespace

// A missing mission counts as one that skips the screen.
bool GS_Result::SkipResultScreen() {
    return !GameMain::Mission() || GameMain::Mission()->SkipResultScreen;
}

bool GS_Result::IsWin(EFinishReason reason) {
    return DetermineResult(reason) == EResultState::Win;
}

EResultState GS_Result::DetermineResult(EFinishReason reason) {
    switch (reason) {
    case EFinishReason::KillAllZombies:
    case EFinishReason::LootSupplied:
    case EFinishReason::SuvivorsRescued:
        return EResultState::Win;
    // The only reason whose outcome depends on the stars: 0 stars is a loss, 1 is already a win.
    case EFinishReason::MissionFinished:
        return GameModeState::Instance()->CalculateStars() > 0 ? EResultState::Win : EResultState::Lost;
    case EFinishReason::ConnectionTimeout:
        return EResultState::Timeout;
    // Covers `None`, `Killed`, `CampCaptured`, `GaveUp`, `SuvivorsAllLost` and `LootNotCollected`.
    // A reason newly added to the enum is also a loss until it gets a case.
    default:
        return EResultState::Lost;
    }
}

ETriggerType GS_Result::OfferTrigger(EFinishReason reason) {
    if (IsWin(reason)) {
        return ETriggerType::ActionSessionWin;
    }
    const Ref<GameModeConfig> config = GameMain::GameModeCfg();
    // `Last` stands in for a missing config and so ends in the default case.
    switch (config ? config->GameMode : MissionGameMode::Last) {
    case MissionGameMode::Camp:
        return LostHordeTrigger(GameMain::Mission()->HordeLevel);
    case MissionGameMode::Reactivate:
        return ETriggerType::LossReactivateMission;
    case MissionGameMode::Onslaught:
        return ETriggerType::LossEventHorde;
    case MissionGameMode::Survivor:
        return ETriggerType::LossSurvivorMission;
    case MissionGameMode::Loot:
        return ETriggerType::LossLootMission;
    default:
        return ETriggerType::ActionSessionLoss;
    }
}

// The singleton must exist, as it is dereferenced unchecked. Reason and data are stored before the
// state changes, because `OnActivate` starts the routine that reads them.
void GS_Result::Switch(EFinishReason reason, const SessionTrackingData& trackingData) {
    GS_Result& result = *Instance();
    result._FinishReason = reason;
    result._TrackingData = trackingData;
    const bool hasTimedOut = reason == EFinishReason::ConnectionTimeout;
    // The connection was lost while traps were still being placed, so there is no fight to show
    // and the result phase is never entered.
    if (hasTimedOut && GameMain::ActiveStateId() == GameMain::EState::TrapPlacing) {
        GS_IslandMenu::LoadIslandMenu();
        return;
    }
    // Giving up and timing out show the result without delay; other endings wait for
    // `ResultScreenDelay`.
    const bool atOnce = hasTimedOut || reason == EFinishReason::GaveUp;
    GameMain::Instance()->SwitchState(GameMain::EState::Result,
                                      atOnce ? 0.0f : GlobalConfig::Instance()->ResultScreenDelay);
}

void GS_Result::OnActivate() {
    Super::OnActivate();
    StartRoutine(ShowSplash());
}

void GS_Result::OnDeactivate() {
    Super::OnDeactivate();
    ResultScreenMenu::CloseMenu();
}

// Waits one frame only if a result screen will follow. From here the flow goes on when the splash
// calls `OnSplashClosed`.
Routine GS_Result::ShowSplash() {
    if (!SkipResultScreen()) {
        co_yield NextFrame;
    }
    TimeScaleManager::ResetToDefault();
    CrossPromotionPopup::SaveBattlePlayed();
    TextNotification::CloseMenu();
    const MissionProgress progress = ProgressOf(_FinishReason);
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    VictoryDefeatSplashScreen::Show({.State = _FinishReason,
                                     .CompletionProgress = progress.AbsoluteProgress,
                                     .MaxValue = progress.MaxValue,
                                     .MissionType = mission ? mission->GameMode() : MissionGameMode::Camp,
                                     .CloseCallback = {this, &GS_Result::OnSplashClosed}});
}

// The session result is set before the mission is checked, so it is recorded even when the level
// is left early. A timeout is recorded as lost.
void GS_Result::OnSplashClosed() {
    MetaGameMain::SetSessionResult(IsWin(_FinishReason) ? SessionData::EResult::Won : SessionData::EResult::Lost);
    if (!GameMain::Mission()) {
        Dbg::Error("Mission is not set. Can't correctly calculate progression");
        EXTERNAL_LoadIslandView();
        return;
    }
    // Each result starts with a fresh count, so the automatic retry is available again.
    _SessionResultSent = 0;
    if (HasSomethingToBook(_FinishReason)) {
        // The stars must be in the tracking data before it is sent, since the booking calls take
        // them from there.
        _TrackingData.StarRating = ProgressOf(_FinishReason).Stars;
        SendResult();
    } else {
        // With nothing to book the flow continues as if the server had answered with no rewards.
        OnRewardsBooked({});
    }
}

// Counts each attempt before sending it. With `AutoRetries` at 1, the first failure finds a count
// of 1 and sends again; the second finds 2 and does not.
void GS_Result::SendResult() {
    ++_SessionResultSent;
    if (IsWin(_FinishReason)) {
        BookWin(_TrackingData, {this, &GS_Result::OnRewardsBooked}, {this, &GS_Result::OnWinError});
    } else {
        BookLoss(_TrackingData, {this, &GS_Result::OnRewardsBooked}, {this, &GS_Result::OnLossError});
    }
}

// Only server errors and timeouts are worth repeating. After the silent retry the player may
// choose to try again, as often as they like, because each further failure shows the popup again.
// Any other error leaves for the map once the popup is closed.
void GS_Result::OnWinError(const Shared<ErrorResponse>& error) {
    const ErrorResult<BackendErrorCode> result(error);
    const bool isRetryable = result.StatusCodeRange() == StatusCodeRange::ServerError || error->IsTimeOut();
    if (isRetryable && _SessionResultSent <= AutoRetries) {
        SendResult();
        return;
    }
    auto popup = NetworkErrorPopup::Model::From(result);
    if (isRetryable) {
        popup.DialogType = NetworkErrorPopup::DialogType::Custom;
        popup.ButtonAText = Localize(InitialLocaConfig::Instance()->Retry);
        popup.ButtonBText = Localize(InitialLocaConfig::Instance()->Cancel);
        popup.OnButtonA = {this, [this] {
                               SendResult();
                               NetworkErrorPopup::CloseMenu();
                           }};
        popup.OnButtonB = [] {
            GS_IslandMenu::LoadIslandMenu();
            NetworkErrorPopup::CloseMenu();
        };
    } else {
        popup.OnClose = [] { GS_IslandMenu::LoadIslandMenu(); };
    }
    NetworkErrorPopup::Show(std::move(popup));
}

// Unlike a win, a loss is sent again after any kind of error, and if that fails too the player
// goes to the map without a popup.
void GS_Result::OnLossError(const Shared<ErrorResponse>&) {
    if (_SessionResultSent <= AutoRetries) {
        SendResult();
    } else {
        GS_IslandMenu::LoadIslandMenu();
    }
}

void GS_Result::OnRewardsBooked(const Rewards& rewards) {
    if (const auto splash = VictoryDefeatSplashScreen::Instance()) {
        splash->PlayHideAnimation();
    }
    // Gives the hide animation its second before the result appears. The rewards are captured by
    // value because the reference may not outlive this call.
    CallAfter(SplashHideSeconds, {this, [this, rewards] { Conclude(rewards); }});
}

// Hides the fight's grid and lanes, stores the rewards for the session, then shows and reports the
// result.
void GS_Result::Conclude(const Rewards& rewards) {
    if (const Ref<LevelInstance> level = LevelInstance::Instance()) {
        level->SetShowGrid(false);
        level->ShowLanes = false;
    }
    // The amounts are frozen before the rewards are handed on, and only where a result screen
    // follows.
    if (!GameMain::IsEmergencyCall() && !SkipResultScreen()) {
        FreezeCurrencies(rewards);
    }
    MetaGameMain::SetCurrentSessionRewards(rewards);
    const bool isWin = IsWin(_FinishReason);
    // Without a mission no progress can be calculated, so the rewards are kept but nothing is
    // shown or reported.
    if (!GameMain::Mission()) {
        Dbg::Error("Mission is not set. Can't correctly calculate progression defaulting to {0} stars", isWin ? 1 : 0);
        EXTERNAL_LoadIslandView();
        return;
    }

    const MissionProgress progress = ProgressOf(_FinishReason);
    if (!SkipResultScreen()) {
        ResultScreenMenu::Show({.ResultState = DetermineResult(_FinishReason),
                                .StarsToShow = progress.Stars,
                                .AbsoluteCompletionProgress = progress.AbsoluteProgress,
                                .MaxValue = progress.MaxValue,
                                .MissionType = GameMain::Mission()->GameMode(),
                                .RewardEarned = rewards});
    }
    ReportLevelEnd(isWin);
    if (progress.Stars == AllStars && !Tutorial::IsTutorialActive()) {
        RateOurGamePopup::Increment3StarsCounter();
    }
    ReportBattle(_FinishReason, progress, _TrackingData);
    // Leaving comes last because it can reset the parameters that the reports above still read. If
    // a result screen was shown, the level is not left here.
    if (SkipResultScreen()) {
        EXTERNAL_LoadIslandView();
    }
}

// The callback runs first and can still read the reserved horde's id.
void GS_Result::BookRewardsDone(const Callback<void()>& onDone) {
    onDone();
    GameMain::IslandHordeToRelease.clear();
}

// For example, progress 30 of 60 in a container 400 wide gives a share of 0.5 and an x of 200. The
// height is kept, a maximum of 0 puts the marker at 0, and a share above 1 is not clamped.
void GS_Result::SetMarkerPos(RectTransform& marker, int rewardStarProgress, int maxValue,
                             const RectTransform& container) {
    const float share = maxValue != 0 ? static_cast<float>(rewardStarProgress) / static_cast<float>(maxValue) : 0.0f;
    marker.SetAnchoredPosition({share * container.Size().x, marker.AnchoredPosition().y});
}

void GS_Result::EXTERNAL_LoadIslandView() {
    // The trigger is worked out before the call, while the mission is still set. If `Trigger`
    // returns false, the map is loaded directly; otherwise that is left to the callback.
    if (!TargetedOfferSystem::Trigger(OfferTrigger(_FinishReason), [] { LoadIslandView(); })) {
        LoadIslandView();
    }
}

} // namespace Vantreel
