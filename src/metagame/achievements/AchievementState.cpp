/*
 * Keeps the client's achievements in step with the server. Lists arrive through
 * `RequestAchievements` and are merged one by one; counts leave through `Send`, whose answer goes
 * to `OnReportAccepted` or `OnReportFailed`, and the latter may call `Send` again. All of them
 * work on the one `Achievements` map. Each merge updates the objects in place, fires an event for
 * those that changed, and ends by counting the waiting rewards anew.
 */
#include "metagame/achievements/AchievementState.h"

#include "engine/storage/Preferences.h"
#include "framework/core/Dbg.h"
#include "framework/core/Hooks.h"
#include "framework/core/SafeDelegate.h"
#include "metagame/achievements/Achievement.h"
#include "metagame/api/RemoteSupport.h"
#include "metagame/api/Requests.h"
#include "network/session/Session.h"

namespace Vantreel {

using namespace RemoteSupport;

HOOK(ApplicationRestart, AchievementState::OnApplicationRestart);

AchievementState& AchievementState::Instance() {
    if (!_Instance) {
        _Instance = MakeShared<AchievementState>();
    }
    return *_Instance;
}

// A restart drops the design data and every listener. The next merge links again, and its new trackers subscribe.
void AchievementState::OnApplicationRestart() {
    // Looks at `_Instance` directly, because `Instance()` would create a state merely to unlink
    // nothing.
    if (_Instance) {
        for (const auto& [id, achievement] : _Instance->Achievements) {
            achievement->Unlink();
        }
    }
}

void AchievementState::ListenToQuit() {
    auto& listeners = Session::Instance().OnApplicationQuitCallback;
    const Callback<void()> listener(this, &AchievementState::OnApplicationQuitCallback);
    // Without this test each further fetch in a session would add a listener, and quitting would
    // send one report for each.
    if (!listeners.Contains(listener)) {
        listeners += listener;
    }
}

Shared<Achievement> AchievementState::Find(const std::string& configId) const {
    const Shared<Achievement>* achievement = Achievements.Find(configId);
    return achievement ? *achievement : nullptr;
}

AchievementState::AchievementMap AchievementState::FindCollectibleAchievements() const {
    // Works on a copy of the map, so `Achievements` keeps its entries, though both hold the same
    // objects. Hidden achievements stay in here, whereas `FindAndFireChangedAchievementsAmount`
    // leaves them out, so the two can differ in size.
    AchievementMap collectible = Achievements;
    collectible.RemoveIf([](const auto& entry) { return !entry.second->IsCollectible(); });
    return collectible;
}

Shared<RestResponse<>> AchievementState::RequestAchievements(Callback<void()> onSuccess,
                                                             ErrorResponseCallback onError) {
    if (!Session::IsInstantiatedAndOnline()) {
        return nullptr;
    }
    // Comes after the online check, since it reaches for the session's instance.
    ListenToQuit();
    const auto onAnswer = [this, onSuccess](const AchievementList& received) {
        UpdateAchievements(received);
        // `Merge` links just what the list names. This also links the achievements that the list
        // lacks, which a restart has unlinked. The flag follows, so `onSuccess` already finds the
        // state initialized.
        LinkToConfig();
        _IsInitialized = true;
        SafeCall(onSuccess);
    };
    return Fetch<AchievementList>(Request::Get("/achievements/my"), {this, onAnswer}, std::move(onError), ShowErrors);
}

void AchievementState::RequestUpdateProgress(const AchievementUpdateRequest& requestBody, ListCallback onSuccess,
                                             ErrorResponseCallback onError, Callback<void()> onEnded) {
    // The report starts with `MaxResends` resends left, so a body goes out at most 1 + 3 = 4
    // times.
    Send(requestBody, {std::move(onSuccess), std::move(onError), std::move(onEnded)});
}

void AchievementState::RequestUpdateAllAchievements(ListCallback onSuccess, ErrorResponseCallback onError) {
    AchievementUpdateRequest body;
    for (const auto& [id, achievement] : Achievements) {
        // Counts kept by the server are not the client's to report. If no achievement is left, the
        // body is empty and `Send` ends at once.
        if (achievement->IsClientTracked()) {
            body.Add(*achievement);
        }
    }
    RequestUpdateProgress(body, std::move(onSuccess), std::move(onError));
}

void AchievementState::Send(const AchievementUpdateRequest& body, const Report& report) {
    // Resends pass here too. One that has lost its connection, or whose achievements are no longer
    // found, ends with `OnEnded` alone.
    if (body.IsNullOrEmpty() || !Session::IsInstantiatedAndOnline()) {
        SafeCall(report.OnEnded);
        return;
    }
    // The body goes along to the failure handler, which needs its ids to build a resend.
    Fetch<AchievementUpdateResponse>(
        Request::Post("/achievements/updateMyProgress").SetBody(body).LockSubResource("/achievements", Queued),
        Bind(this, &AchievementState::OnReportAccepted, report),
        Bind(this, &AchievementState::OnReportFailed, body, report), Silent);
}

void AchievementState::OnReportAccepted(const Report& report, const AchievementUpdateResponse& answer) {
    // Before the merge, whose count of waiting rewards passes over an achievement that is still busy.
    SafeCall(report.OnEnded);
    UpdateAchievements(answer);

    AchievementList named;
    for (const auto& progress : answer.Achievements) {
        // Hands out the client's own objects, already merged. Ids that are unknown here are left
        // out, so the list can be shorter than the answer.
        if (const auto achievement = Find(progress.AchievementConfigId)) {
            named.push_back(achievement);
        }
    }
    SafeCall(report.OnSuccess, named);
}

// Takes the report by value, because it lowers `ResendsLeft` before passing it on. `OnEnded` waits
// until no resend follows.
void AchievementState::OnReportFailed(const AchievementUpdateRequest& body, Report report,
                                      const Shared<ErrorResponse>& error) {
    const bool isConflict = error->ErrorCode == ToInt(BackendErrorCode::AchievementProgressConflict) ||
                            error->StatusCode == HttpStatus::Conflict;
    // Tested before the conflict, so an outdated answer that also has the conflict status is still
    // resent. `ResendsLeft` goes 3, 2, 1, 0 over the three resends; if the last of these fails as
    // well, one of the branches below ends the report.
    if (error->ErrorCode == ToInt(BackendErrorCode::ProbablyOutdatedRequest) && report.ResendsLeft > 0) {
        // The list is not awaited: the first resend may be outdated too, and the next one no longer.
        RequestAchievements();
        --report.ResendsLeft;
        Send(WithCurrentCounts(body), report);
    } else if (isConflict) {
        // The conflict itself is only logged. `OnError` is handed to the fetch, as the callback
        // for a failure of that request.
        RequestAchievements({}, report.OnError);
        Dbg::Error("RequestUpdateProgress: {0}", *error);
        SafeCall(report.OnEnded);
    } else {
        RequestAchievements();
        SafeCall(report.OnEnded);
        SafeCall(report.OnError, error);
    }
}

AchievementUpdateRequest AchievementState::WithCurrentCounts(const AchievementUpdateRequest& body) const {
    AchievementUpdateRequest current;
    // `value()` throws if the optional is empty. `Send` has turned away such bodies before any
    // request, so a failed one has entries.
    for (const auto& entry : body.Achievements.value()) {
        if (const auto achievement = Find(entry.AchievementConfigId)) {
            // Adds the achievement as it stands now instead of copying the old entry, so that
            // events counted since the last attempt are included.
            current.Add(*achievement);
        }
    }
    return current;
}

void AchievementState::CollectAchievement(const std::string& achievemenId,
                                          Callback<void(const Shared<Achievement>&)> onSuccess,
                                          ErrorCallback<CollectAchievementError> onError) {
    const Shared<Achievement> achievement = Find(achievemenId);
    if (!achievement) {
        // No request is made for an unknown id. The error is built here in the form of a server's
        // answer, so callers handle both alike.
        const auto error = MakeShared<ErrorResponse>();
        error->Message = Format("Invalid achievement id given {0}!", achievemenId);
        error->StatusCode = HttpStatus::BadRequest;
        error->ErrorCode = ToInt(BackendErrorCode::AchievementNotFound);
        SafeCall(onError, ErrorResult<CollectAchievementError>(error));
        return;
    }
    // The caller hears of the collection before the listeners of the event do.
    const auto onCollected = [onSuccess](const Shared<Achievement>& collected) {
        SafeCall(onSuccess, collected);
        Signal<>::Fire(AchievementChangedEvent{collected});
    };
    achievement->Collect(onCollected, std::move(onError));
}

void AchievementState::UpdateAchievements(const AchievementList& newAchievements) {
    for (const Shared<Achievement>& received : newAchievements) {
        if (received) {
            Merge(received);
        }
    }
    // Counted once for the whole list, after the last merge, so listeners don't see amounts from a
    // half-merged state.
    FindAndFireChangedAchievementsAmount();
}

void AchievementState::Merge(const Shared<Achievement>& received) {
    Shared<Achievement> achievement = Find(received->ConfigId);
    bool hasChanged = true;
    if (achievement) {
        // After a restart it is unlinked, and whoever hears of a fulfilled tier reads that tier.
        achievement->LinkToConfig();
        // Both values are read before `UpdateFrom`, which may replace them. With a local count of
        // 7 and a received 5, the event fires; with 5 and 5 it fires only if the collected tier
        // has moved.
        const int count = achievement->TrackerCounter;
        const int collected = achievement->CollectedTierIndex();
        achievement->UpdateFrom(*received);
        hasChanged = count != received->LastKnownTrackerCounter || collected != achievement->CollectedTierIndex();
    } else {
        // The received object itself is adopted. Its count starts at the server's, and is set
        // before linking so that the link doesn't meet an unset one.
        achievement = received;
        achievement->TrackerCounter = achievement->LastKnownTrackerCounter;
        Achievements[achievement->ConfigId] = achievement;
        achievement->LinkToConfig();
    }
    if (hasChanged) {
        Signal<>::Fire(AchievementChangedEvent{achievement});
    }
}

void AchievementState::UpdateAchievements(const AchievementUpdateResponse& data) {
    for (const auto& progress : data.Achievements) {
        const Shared<Achievement> achievement = Find(progress.AchievementConfigId);
        // Unlike a list, a report's answer holds only progress, from which no achievement can be
        // created, so unknown ids are passed over.
        if (!achievement) {
            continue;
        }
        achievement->UpdateFrom(progress);
        achievement->LinkToConfig();
        // Compared after the update: a local count still at 7 against an answered 5 fires the
        // event, equal counts don't.
        if (achievement->TrackerCounter != progress.TrackerCount) {
            Signal<>::Fire(AchievementChangedEvent{achievement});
        }
    }
    FindAndFireChangedAchievementsAmount();
}

void AchievementState::LinkToConfig() {
    for (const auto& [id, achievement] : Achievements) {
        achievement->LinkToConfig();
    }
}

// Stores the time of the visit. The amount is not set to zero but counted again, so it stays above
// zero while a visible reward waits.
void AchievementState::ResetChangedAchievementsAmount() {
    Preferences::SetString("LastAchievementsSeenAt", Session::ServerTime().ToString("G"));
    Preferences::Save();
    FindAndFireChangedAchievementsAmount();
}

void AchievementState::FindAndFireChangedAchievementsAmount() {
    const auto hasRewardWaiting = [](const auto& entry) {
        return !entry.second->IsHidden() && entry.second->IsCollectible();
    };
    // Of three collectible achievements, one of them hidden, this counts two. The event fires even
    // if the amount is the same as before.
    _UncollectedAchievementAmount = static_cast<int>(std::ranges::count_if(Achievements, hasRewardWaiting));
    Signal<>::Fire(UncollectedAchievementsEvent{_UncollectedAchievementAmount});
}

} // namespace Vantreel
