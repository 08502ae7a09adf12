/*
 * Keeps one achievement's progress in line between this device and the server. Linking loads the
 * configuration and sets up the tracker; server progress then comes in from merged lists and
 * update answers, which may fire the fulfilled event. CheckStatus reports a tier that the device
 * has reached, and Collect asks for a reward. Both set the state to Busy while their request runs,
 * and Busy keeps either from starting another.
 */
#include "metagame/achievements/Achievement.h"

#include "engine/json/JsonBinding.h"
#include "framework/content/ContentManager.h"
#include "framework/core/SafeDelegate.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/achievements/AchievementState.h"
#include "metagame/achievements/AchievementTrackerConfig.h"
#include "metagame/api/RemoteSupport.h"
#include "metagame/api/Requests.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"

namespace Vantreel {

// The stored count goes to LastKnownTrackerCounter; TrackerCounter is not bound and catches up in
// TakeServerProgress.
JSON_MEMBERS(Achievement, json) {
    json.MEMBER(_TierFulfilledCounter, "tierFulfilledCounter");
    json.MEMBER(_TierCollectedCounter, "tierCollectedCounter");
    json.MEMBER(ConfigId, "achievementConfigId");
    json.Property(
        "lastFulfilledAt", [](const Achievement& achievement) { return std::optional(achievement.LastFulfilledAt); },
        [](Achievement& achievement, std::optional<DateTime> date) {
            achievement.LastFulfilledAt = date.value_or(achievement.LastFulfilledAt);
        });
    json.MEMBER(LastKnownTrackerCounter, "trackerCounter");
    json.AfterRead(&Achievement::RefuseNegativeCounts);
}

void Achievement::RefuseNegativeCounts() {
    if (_TierFulfilledCounter < 0 || _TierCollectedCounter < 0 || LastKnownTrackerCounter < 0) {
        throw JsonError(Format("The achievement {0} has a negative count.", ConfigId));
    }
}

void Achievement::LinkToConfig() {
    if (IsValid()) {
        return;
    }
    // Has to be set first, because TrackerConfig reads it. If it is null, there is no tracker
    // either, and a later call tries again.
    _Config = ContentManager::Load<AchievementConfig>(WeakAssetReference::CreateFromGUID(ConfigId));
    if (const auto trackerConfig = TrackerConfig()) {
        trackerConfig->Instantiate(*this, _Tracker);
    }
}

void Achievement::Unlink() {
    _Config = nullptr;
    _Tracker.reset();
    // Set directly and not through SetState, so no state signal is fired.
    _State = State::Idle;
}

std::string Achievement::Name() const {
    return _Config ? Localize(_Config->Title) : std::string();
}

std::string Achievement::Description() const {
    if (!_Config) {
        return {};
    }
    try {
        const auto* tier = FindTier(CurrentTierIndex());
        return Localize(_Config->Description, tier ? tier->FulfilledAmount : 0);
    } catch (const FormatError&) {
        // A text whose placeholders do not fit is shown without the target.
        return Localize(_Config->Description);
    }
}

std::string Achievement::AchievementName() const {
    // With three tiers, all collected, the index is 2. Without tiers it is -1, which finds nothing
    // and gives an empty name.
    const auto* tier = FindTier(CurrentTierIndex());
    return tier ? tier->GPGId : std::string();
}

bool Achievement::IsClientTracked() const {
    const auto trackerConfig = TrackerConfig();
    return trackerConfig && !trackerConfig->IsServerTracker();
}

// The count runs on across tiers: with targets of 10 and 50, a count of 25 gives 2.5 and 0.5. A
// missing tier gives 0 and so is never fulfilled.
float Achievement::GetTierProgress(int tierIndex) const {
    const auto* tier = FindTier(tierIndex);
    return tier ? static_cast<float>(TrackerCounter) / static_cast<float>(tier->FulfilledAmount) : 0;
}

bool Achievement::IsTierCollectible(int tierIndex) const {
    return _State == State::Idle && tierIndex == _TierCollectedCounter && IsTierFulfilled(tierIndex);
}

void Achievement::UpdateFrom(const Achievement& received) {
    _TierCollectedCounter = received._TierCollectedCounter;
    const int before =
        TakeServerProgress(received.LastKnownTrackerCounter, received._TierFulfilledCounter, received.LastFulfilledAt);
    if (before < _TierFulfilledCounter) {
        ReportFulfilledTier();
    }
}

void Achievement::UpdateFrom(const AchievementUpdateResponse::ResponseData& progress) {
    const int before = TakeServerProgress(progress.TrackerCount, progress.TierFulfilledCount, progress.LastFulfilledAt);
    // A fall to no fulfilled tier names no tier that a screen could show.
    if (before != _TierFulfilledCounter && _TierFulfilledCounter > 0) {
        ReportFulfilledTier();
    }
}

int Achievement::TakeServerProgress(int trackerCount, int tiersFulfilled, DateTime lastFulfilledAt) {
    LastKnownTrackerCounter = trackerCount;
    // Keeps progress that the server has not counted yet: 12 here against 10 there stays 12.
    TrackerCounter = std::max(TrackerCounter, trackerCount);
    LastFulfilledAt = lastFulfilledAt;
    return std::exchange(_TierFulfilledCounter, tiersFulfilled);
}

void Achievement::ReportFulfilledTier() {
    // A count of 3 names tier 2, and a jump from 1 to 3 fires this once. Callers make sure that
    // the count is above 0.
    Signal<>::Fire(AchievementFulFilledEvent{SharedFrom(this), _TierFulfilledCounter - 1});
}

void Achievement::CheckStatus() {
    // The fulfilled counter doubles as the index of the first tier that the server has not
    // counted. With targets of 10 and 50 and a server count of 1, a report waits for 50.
    if (_State == State::Busy || !IsTierFulfilled(_TierFulfilledCounter)) {
        return;
    }
    AchievementUpdateRequest body;
    body.Add(*this);
    SetState(State::Busy);
    AchievementState::Instance().RequestUpdateProgress(body, {}, {}, Bind(this, &Achievement::SetState, State::Idle));
    LastKnownTrackerCounter = TrackerCounter;
}

bool Achievement::Collect(CollectedCallback onSuccess, ErrorCallback<CollectAchievementError> onError) {
    if (!IsCollectible() || !Session::IsInstantiatedAndOnline()) {
        return false;
    }
    // Fixed now, since a merge can change the counter before the answer comes.
    const int tierIndex = _TierCollectedCounter;
    const auto onAnswer = [this, tierIndex, onSuccess](ItemTransactionResponse& transaction) {
        SetState(State::Idle);
        // Not an increment: a merge may have brought the new count already.
        _TierCollectedCounter = std::max(_TierCollectedCounter, tierIndex + 1);
        // Keeps the achievement alive through the profile update and the callback.
        const Shared<Achievement> self = SharedFrom(this);
        PlayerProfile::Client().UpdateFrom(transaction);
        SafeCall(onSuccess, self);
    };
    const auto onFailure = [this, onError](const Shared<ErrorResponse>& error) {
        // The counts stay as they are, so the same tier can be asked for again.
        SetState(State::Idle);
        SafeCall(onError, ErrorResult<CollectAchievementError>(error));
    };
    SetState(State::Busy);
    const Request request = Request::Post("achievements/{achievementId}/collect/{tierIndex}")
                                .AddSegment("achievementId", ConfigId)
                                .AddSegment("tierIndex", tierIndex);
    RemoteSupport::Fetch<ItemTransactionResponse>(request, {this, onAnswer}, {this, onFailure},
                                                  RemoteSupport::ShowErrors);
    return true;
}

void Achievement::SetState(State newState) {
    // The new state is stored before the signal goes out, so listeners read it. Setting the same
    // state again fires nothing.
    if (const State oldState = std::exchange(_State, newState); oldState != newState) {
        Signal<>::Fire(AchievementStateChangedSignal{SharedFrom(this), newState, oldState});
    }
}

} // namespace Vantreel
