/*
 * Drives the platform sign-in as a small state machine and keeps the identity data that it yields.
 * `AuthenticateAsync` leads through `ProcessAuthentication` to a token request, and
 * `OnVerificationDataReceived` settles the state. The two coroutines don't take part in that; they
 * look at the state or the data once a frame and share one start time for their timeouts.
 * Achievement progress is passed on only while both the state and the service say that the player
 * is signed in.
 */
#include "platform/signin/SocialPlatformWrapper.h"

#include "engine/device/GameService.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/signals/Signal.h"
#include "metagame/achievements/Achievement.h"
#include "metagame/achievements/AchievementState.h"
#include "network/errors/NetworkErrorUI.h"
#include "platform/signin/AbstractSocialPlatformWrapper.h"

namespace Vantreel {
namespace {

constexpr float SenityTimeoutForAuth = 15;
constexpr std::string_view CancelAutoLoginKey = AbstractSocialPlatformWrapper::CANCEL_AUTO_LOGIN_KEY;

} // namespace

REFLECT(SocialPlatformWrapper, type) {}
GLOBAL(SocialPlatformWrapper);

SocialPlatformWrapper& SocialPlatformWrapper::Instance() {
    return *Globals<SocialPlatformWrapper>::Instance();
}

bool SocialPlatformWrapper::IsInstantiated() {
    return Globals<SocialPlatformWrapper>::IsInstantiated();
}

void SocialPlatformWrapper::WhenCreated() {
    SetName("zzz_SocialPlatformWrapper");
    // Other methods use `_SocialPlatform` without a null check, so it has to be set before any of
    // them runs.
    _SocialPlatform = GetSceneObject().AddComponent<GooglePlayGamesWrapper>();
}

bool SocialPlatformWrapper::IsAuthenticated() const {
    // The service is asked as well, because `SignOut` leaves `_State` and `_UserData` as they are.
    return _State == EState::AuthenticationValid && IsAuthenticatedButNotYetValidaded();
}

bool SocialPlatformWrapper::IsAuthenticatedButNotYetValidaded() const {
    return GameService::Instance().IsAuthenticated();
}

std::string SocialPlatformWrapper::UserName() const {
    // `IsAuthenticated` has to be checked first, since `LocalPlayer` may hold no player to
    // dereference.
    return IsAuthenticated() ? GameService::Instance().LocalPlayer()->UserName : "";
}

Ref<Texture> SocialPlatformWrapper::GetProfilePicture() const {
    return IsAuthenticated() ? GameService::Instance().LocalPlayer()->Image : nullptr;
}

void SocialPlatformWrapper::AuthenticateAsync() {
    // Set before anything else, because the branches below may settle the state before this method
    // returns.
    _State = EState::Authenticating;
    if (!_SocialPlatform->IsConfigured()) {
        _SocialPlatform->Configure();
    }

    const bool isSignedIn = IsAuthenticatedButNotYetValidaded();
    // A player who is signed in already needs no dialog. A later attempt without a signed-in
    // player passes false, which ends in `AuthenticationIgnored` and switches the automatic
    // sign-in off.
    if (isSignedIn || !_FirstSocialAuthentication) {
        ProcessAuthentication(isSignedIn);
    } else if (_SocialPlatform->isAutoLoginAllowed()) {
        GameService::Instance().SignIn(Bind(this, &SocialPlatformWrapper::ProcessAuthentication));
    } else {
        _State = EState::AuthenticationIgnored;
    }
}

void SocialPlatformWrapper::ProcessAuthentication(bool result) {
    _FirstSocialAuthentication = false;
    if (result) {
        // The state stays `Authenticating` until the identity data arrives, so a running
        // `WaitForAuthentication` covers the token request too.
        RequestVerificationData();
        Preferences::DeleteKey(CancelAutoLoginKey);
    } else {
        _State = EState::AuthenticationIgnored;
        DeactivateAutoLogin();
    }
}

void SocialPlatformWrapper::RequestVerificationData() {
    _SocialPlatform->GenerateTokenAsync({this, &SocialPlatformWrapper::OnVerificationDataReceived});
}

void SocialPlatformWrapper::OnVerificationDataReceived(const UserDataHolder& userData) {
    if (userData.IsValid()) {
        _State = EState::AuthenticationValid;
        _UserData = userData;
        // Every resume verifies anew, and each change is to be reported once.
        Signal<AchievementChangedEvent>::Event -= {this, &SocialPlatformWrapper::OnAchievementChanged};
        Signal<AchievementChangedEvent>::Event +=
            DontUnregisterOnLoad(this, &SocialPlatformWrapper::OnAchievementChanged);
    } else {
        _State = EState::AuthenticationFailed;
        // Emptied so that `GetUserData` can't deliver the identity of an earlier verification. The
        // achievement handler may stay registered, as `UpdateAchievement` checks the state itself.
        _UserData = {};
    }
}

void SocialPlatformWrapper::OnAchievementChanged(const AchievementChangedEvent& eventData) const {
    UpdateAchievement(*eventData.ChangedAchievement);
}

void SocialPlatformWrapper::UpdateAchievement(const Achievement& achievement) const {
    if (!IsAuthenticated() || achievement.IsHidden()) {
        return;
    }
    constexpr float HighestUnreportedPercent = 1;
    const std::string name = achievement.AchievementName();
    // Progress is a fraction: 0.25 is reported as 25, while 0.01 or less is held back.
    const float percent = achievement.GetProgress() * 100;
    if (!name.empty() && percent > HighestUnreportedPercent) {
        GameService::Instance().ReportProgress(name, percent);
    }
}

Routine SocialPlatformWrapper::WaitForAuthentication(Callback<void(EState)> onFinished) {
    _StartTimeOfAuth = Time::RealTime();
    bool hasWarned = false;
    // Any settled state ends the loop, including the one that `CancelAuthentication` sets. A
    // timeout alone doesn't.
    while (_State == EState::None || _State == EState::Authenticating) {
        co_yield NextFrame;
        if (!hasWarned && HasWaitedTooLong()) {
            Dbg::ReleaseWarning("Social API: platform authentication timed out warning.");
            Signal<>::Fire(TimeOutWarningSignal{});
            hasWarned = true;
            // From here on, `AuthenticateAsync` no longer opens the dialog, also when
            // `ResetWaitTimer` calls it.
            _FirstSocialAuthentication = false;
        }
    }
    NetworkErrorUI::HideGamecenterAuthenticationTimeOut();
    onFinished(_State);
}

Routine SocialPlatformWrapper::GetUserData(Callback<void(const UserDataHolder&)> onFinished) {
    if (IsAuthenticated()) {
        RequestVerificationData();
    }
    _StartTimeOfAuth = Time::RealTime();
    // Checked before the first yield, so valid data that is already held is delivered without
    // waiting a frame.
    while (!_UserData.IsValid()) {
        co_yield NextFrame;
        if (HasWaitedTooLong()) {
            Dbg::ReleaseWarning("Social API: GetUserData timed out warning.");
            break;
        }
    }
    onFinished(_UserData);
}

bool SocialPlatformWrapper::HasWaitedTooLong() const {
    // Both coroutines measure from the same start, so `ResetWaitTimer` extends either one. With a
    // start at 100, 115 is still in time and 115.1 is too late.
    return Time::RealTime() - _StartTimeOfAuth > SenityTimeoutForAuth;
}

void SocialPlatformWrapper::DeactivateAutoLogin() {
    Preferences::SetInt(CancelAutoLoginKey, 1);
    // Written out at once, so that the choice doesn't depend on a later save.
    Preferences::Save();
}

void SocialPlatformWrapper::SignOut() {
    if (IsAuthenticatedButNotYetValidaded()) {
        _SocialPlatform->SignOut();
    }
}

void SocialPlatformWrapper::ResetWaitTimer() {
    _StartTimeOfAuth = Time::RealTime();
    NetworkErrorUI::HideGamecenterAuthenticationTimeOut();
    Signal<>::Fire(AuthenticationTimerWasResetSignal{});
    AuthenticateAsync();
}

void SocialPlatformWrapper::ShowUi() {
    if (IsAuthenticatedButNotYetValidaded()) {
        ShowAchievementsUI(true);
    } else {
        // Goes past `AuthenticateAsync` of this class: `_State` doesn't change and no identity
        // data is requested. A refusal arrives as false and opens nothing.
        _SocialPlatform->AuthenticateAsync({this, &SocialPlatformWrapper::ShowAchievementsUI});
    }
}

void SocialPlatformWrapper::ShowAchievementsUI(bool isAuthanticated) {
    if (isAuthanticated) {
        GameService::Instance().ShowAchievements();
    }
}

} // namespace Vantreel
