#pragma once

#include "metagame/achievements/AchievementConfig.h"
#include "metagame/achievements/AchievementTracker.h"
#include "metagame/api/Responses.h"
#include "network/errors/ErrorResult.h"
#include "network/errors/OperationErrors.h"

namespace Vantreel {

/// The player's progress in one achievement: a count, and how many of its tiers are fulfilled and collected.
///
/// Until it is linked to its configuration it is hidden and has no tiers.
class Achievement final : public Trackable, public std::enable_shared_from_this<Achievement> {
    JSON_RECORD(Achievement);

public:
    /// `Busy` while its own report of a tier, or a collection, is under way.
    ENUM(State, Idle, Busy);

    /// An achievement has become busy or idle.
    struct AchievementStateChangedSignal {
        Shared<Achievement> Current;
        State NewState = State::Idle;
        State OldState = State::Idle;
    };

    using CollectedCallback = Callback<void(const Shared<Achievement>&)>;

    /// The GUID of the `AchievementConfig`.
    std::string ConfigId;
    DateTime LastFulfilledAt;
    /// As the server last reported it.
    int LastKnownTrackerCounter = 0;
    /// The count on this device, over all tiers; never behind the server's.
    int TrackerCounter = 0;

    bool IsValid() const { return static_cast<bool>(_Config); }
    void LinkToConfig();
    /// Lets go of what a restart invalidates: the configuration, the tracker and any request. The counts stay.
    void Unlink();

    std::string Name() const;
    /// With the current tier's target filled in.
    std::string Description() const;
    /// The current tier's id with the platform's game service.
    std::string AchievementName() const;
    Ref<LocalizeTextAsset> TitleAsset() const { return _Config->Title; }
    Ref<LocalizeTextAsset> DescriptionAsset() const { return _Config->Description; }
    int SortKey() const { return _Config ? _Config->SortKey : 0; }
    bool IsHidden() const { return !_Config || _Config->IsHidden; }
    bool IsSecret() const { return _Config && _Config->IsSecret; }
    Ref<AchievementTrackerConfig> TrackerConfig() const { return _Config ? _Config->TrackerConfig : nullptr; }
    bool IsClientTracked() const;

    int GetTierCount() const { return _Config ? static_cast<int>(_Config->Tiers.size()) : 0; }
    /// The next tier to collect, or the last one when all are collected.
    int CurrentTierIndex() const { return std::min(_TierCollectedCounter, GetTierCount() - 1); }
    int CollectedTierIndex() const { return std::min(_TierCollectedCounter, GetTierCount()); }
    /// Throws without a tier.
    const AchievementConfig::Tier& GetCurrentTier() const { return _Config->Tiers.at(CurrentTierIndex()); }
    bool EnsureIsValidTier(int tierIndex) const { return FindTier(tierIndex) != nullptr; }

    /// 1 at the tier's target, and more beyond it.
    float GetTierProgress(int tierIndex) const;
    float GetProgress() const { return GetTierProgress(CurrentTierIndex()); }
    /// By the count on this device.
    bool IsTierFulfilled(int tierIndex) const { return GetTierProgress(tierIndex) >= 1; }
    bool IsTierCollected(int tierIndex) const {
        return EnsureIsValidTier(tierIndex) && tierIndex < _TierCollectedCounter;
    }
    /// Tiers are collected in order.
    bool IsTierCollectible(int tierIndex) const;
    bool IsCollectible() const { return IsTierCollectible(_TierCollectedCounter); }
    bool IsCompleted() const { return _TierCollectedCounter >= GetTierCount(); }

    // Both fire `AchievementFulFilledEvent` when the server's count of fulfilled tiers changes: a merged list only
    // when it rose, an update answer when it rose or fell to a tier.
    void UpdateFrom(const Achievement& received);
    void UpdateFrom(const AchievementUpdateResponse::ResponseData& progress);

    /// Reports the count at once if it has reached a tier that the server has not counted yet.
    void CheckStatus();

    /// Asks for the next tier's reward. False, without a callback, when that cannot be collected or nothing was sent.
    bool Collect(CollectedCallback onSuccess = {}, ErrorCallback<CollectAchievementError> onError = {});

    void SetState(State newState);

private:
    const AchievementConfig::Tier* FindTier(int index) const { return _Config ? _Config->GetTier(index) : nullptr; }
    /// Returns the fulfilled count that it replaced.
    int TakeServerProgress(int trackerCount, int tiersFulfilled, DateTime lastFulfilledAt);
    void ReportFulfilledTier();
    /// Throws `JsonError`: no count of an achievement can be below 0.
    void RefuseNegativeCounts();

    Ref<AchievementConfig> _Config;
    std::unique_ptr<BaseAchievementTracker> _Tracker;
    /// By the server's count.
    int _TierFulfilledCounter = 0;
    int _TierCollectedCounter = 0;
    State _State = State::Idle;
};

/// The server has counted a further tier as fulfilled.
struct AchievementFulFilledEvent {
    Shared<Achievement> FulFilledAchievement;
    /// The highest fulfilled tier.
    int TierIndex = 0;
};

} // namespace Vantreel
