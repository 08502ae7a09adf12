#pragma once

#include "engine/core/OrderedMap.h"
#include "network/errors/ErrorResult.h"
#include "network/errors/OperationErrors.h"
#include "network/rest/RestCallbacks.h"

namespace Vantreel {

class Achievement;
struct AchievementUpdateRequest;
struct AchievementUpdateResponse;

/// An achievement is new, has had a tier collected, or its count differs from the server's.
struct AchievementChangedEvent {
    Shared<Achievement> ChangedAchievement;
};

/// The achievements with a reward waiting have been counted, which happens after every merge.
struct UncollectedAchievementsEvent {
    int Amount = 0;
};

/// The client's copy of the player's achievements. It outlives application restarts, and with it the counts that have
/// not been reported yet.
class AchievementState final : public Trackable {
public:
    /// By config id.
    using AchievementMap = OrderedMap<std::string, Shared<Achievement>>;
    using AchievementList = std::vector<Shared<Achievement>>;
    using ListCallback = Callback<void(const AchievementList&)>;

    /// How often a report is sent again after the server found it outdated.
    static constexpr int MaxResends = 3;

    static AchievementState& Instance();
    static bool IsInstantiated() { return static_cast<bool>(_Instance); }

    AchievementMap Achievements;

    /// The server's list has been merged at least once.
    bool IsInitialized() const { return _IsInitialized; }
    int UncollectedAchievementAmount() const { return _UncollectedAchievementAmount; }
    AchievementMap FindCollectibleAchievements() const;

    /// No handle and no callback while offline.
    Shared<RestResponse<>> RequestAchievements(Callback<void()> onSuccess = {}, ErrorResponseCallback onError = {});

    /// Reports counts; a failure also fetches the server's list. Neither `onSuccess` nor `onError` runs for an empty
    /// body, while offline, or after a conflict. `onEnded` runs in every case, and first.
    void RequestUpdateProgress(const AchievementUpdateRequest& requestBody, ListCallback onSuccess = {},
                               ErrorResponseCallback onError = {}, Callback<void()> onEnded = {});

    /// Reports everything that the client counts, changed or not.
    void RequestUpdateAllAchievements(ListCallback onSuccess = {}, ErrorResponseCallback onError = {});

    /// No callback runs when the achievement has nothing to collect.
    void CollectAchievement(const std::string& achievemenId, Callback<void(const Shared<Achievement>&)> onSuccess = {},
                            ErrorCallback<CollectAchievementError> onError = {});

    /// Adopts the achievements that are new. Those that the list lacks stay.
    void UpdateAchievements(const AchievementList& newAchievements);
    void UpdateAchievements(const AchievementUpdateResponse& data);
    void LinkToConfig();

    /// The player looks at the achievements.
    void ResetChangedAchievementsAmount();
    void FindAndFireChangedAchievementsAmount();

    void OnApplicationQuitCallback() { RequestUpdateAllAchievements(); }

private:
    /// Who waits for a report, through all its resends.
    struct Report {
        ListCallback OnSuccess;
        ErrorResponseCallback OnError;
        Callback<void()> OnEnded;
        int ResendsLeft = MaxResends;
    };

    static void OnApplicationRestart();

    /// A restart brings a new session, so this is repeated with every fetch.
    void ListenToQuit();
    Shared<Achievement> Find(const std::string& configId) const;
    void Merge(const Shared<Achievement>& received);
    void Send(const AchievementUpdateRequest& body, const Report& report);
    void OnReportAccepted(const Report& report, const AchievementUpdateResponse& answer);
    void OnReportFailed(const AchievementUpdateRequest& body, Report report, const Shared<ErrorResponse>& error);
    AchievementUpdateRequest WithCurrentCounts(const AchievementUpdateRequest& body) const;

    static inline Shared<AchievementState> _Instance;

    bool _IsInitialized = false;
    int _UncollectedAchievementAmount = 0;
};

} // namespace Vantreel
