#pragma once

#include "game/session/GameMain.h"
#include "metagame/shop/ETriggerType.h"
#include "platform/telemetry/SessionTrackingData.h"

namespace Engine {
class RectTransform;
}

namespace Vantreel {

struct ErrorResponse;
struct GameItemReward;

/// Why a fight has ended. The names reach telemetry.
ENUM(EFinishReason, None, KillAllZombies, Killed, CampCaptured, GaveUp, LootSupplied, SuvivorsRescued, MissionFinished,
     ConnectionTimeout, SuvivorsAllLost, LootNotCollected);

/// What the result screen says of a fight.
ENUM(EResultState, Win, Lost, Timeout);

/// The last phase of an action level: it books the fight's outcome with the server, shows it, and leaves for the map.
class GS_Result final : public GlobalGameState<GameMain::EState, GS_Result> {
    REFLECTED(GS_Result, GlobalGameState<GameMain::EState, GS_Result>);

public:
    using EFinishReason = Vantreel::EFinishReason;

    /// The only way into this phase. A fight should end through `GS_Action::Finish`, which calls it.
    static void Switch(EFinishReason reason, const SessionTrackingData& trackingData);

    static bool SkipResultScreen();
    static bool IsWin(EFinishReason reason);
    static EResultState DetermineResult(EFinishReason reason);
    /// The kind of targeted offer that suits the outcome.
    static ETriggerType OfferTrigger(EFinishReason reason);

    GameMain::EState StateId() const override { return GameMain::EState::Result; }
    EFinishReason FinishReason() const { return _FinishReason; }
    const SessionTrackingData& TrackingData() const { return _TrackingData; }

    /// Leaves for the island map, after a targeted offer if one is due.
    void EXTERNAL_LoadIslandView();

    /// Calls back, and forgets the reserved horde so that it is not released.
    static void BookRewardsDone(const Callback<void()>& onDone);
    /// Moves a marker to that share of its container's width.
    static void SetMarkerPos(RectTransform& marker, int rewardStarProgress, int maxValue,
                             const RectTransform& container);

private:
    using Rewards = std::vector<GameItemReward>;

    void OnActivate() override;
    void OnDeactivate() override;

    Routine ShowSplash();
    void OnSplashClosed();
    void SendResult();
    void OnWinError(const Shared<ErrorResponse>& error);
    void OnLossError(const Shared<ErrorResponse>& error);
    void OnRewardsBooked(const Rewards& rewards);
    void Conclude(const Rewards& rewards);

    EFinishReason _FinishReason = EFinishReason::None;
    SessionTrackingData _TrackingData;
    int _SessionResultSent = 0;
};

} // namespace Vantreel
