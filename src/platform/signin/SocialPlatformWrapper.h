#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "platform/signin/UserDataHolder.h"

namespace Engine {
class Texture;
}

namespace Vantreel {

class AbstractSocialPlatformWrapper;
class Achievement;
struct AchievementChangedEvent;

/// The game's one contact with the platform's game service: it signs the player in and obtains the identity that the
/// server's platform login needs. Failures are states, never exceptions.
class SocialPlatformWrapper final : public SceneBehaviour {
    REFLECTED(SocialPlatformWrapper, SceneBehaviour);

public:
    /// `AuthenticationFailed`: invalid identity data, or skipped. `AuthenticationIgnored`: refused, or switched off.
    ENUM(EState, None = -1, Authenticating, AuthenticationValid, AuthenticationFailed, AuthenticationIgnored);

    /// A wait for the sign-in has lasted so long that the player should be able to skip it.
    struct TimeOutWarningSignal {};
    struct AuthenticationTimerWasResetSignal {};

    static SocialPlatformWrapper& Instance();
    static bool IsInstantiated();

    /// Signed in, and the identity data has come.
    bool IsAuthenticated() const;
    bool IsAuthenticatedButNotYetValidaded() const;
    /// These two are empty unless `IsAuthenticated`.
    std::string UserName() const;
    Ref<Texture> GetProfilePicture() const;
    const UserDataHolder& UserData() const { return _UserData; }

    /// Only the first attempt of a run may show the platform's dialog.
    void AuthenticateAsync();
    /// Warns once after 15 seconds, and waits on.
    Routine WaitForAuthentication(Callback<void(EState)> onFinished);
    /// Delivers valid identity data, or whatever there is after 15 seconds.
    Routine GetUserData(Callback<void(const UserDataHolder&)> onFinished);

    /// Ends a running wait. Identity data that comes later still counts.
    void CancelAuthentication() { _State = EState::AuthenticationFailed; }
    /// For later runs too, until a sign-in succeeds.
    void DeactivateAutoLogin();
    void SignOut();
    /// Restarts the wait's 15 seconds and signs in again; for the end of an application pause.
    void ResetWaitTimer();

    /// Opens the platform's achievements screen, signing in first if need be.
    void ShowUi();
    void ShowAchievementsUI(bool isAuthanticated);

    /// Tells the platform the progress of the current tier, once that is above one percent.
    void UpdateAchievement(const Achievement& achievement) const;

private:
    void WhenCreated() override;

    void ProcessAuthentication(bool result);
    void RequestVerificationData();
    void OnVerificationDataReceived(const UserDataHolder& userData);
    void OnAchievementChanged(const AchievementChangedEvent& eventData) const;
    bool HasWaitedTooLong() const;

    static inline bool _FirstSocialAuthentication = true;

    Ref<AbstractSocialPlatformWrapper> _SocialPlatform;
    EState _State = EState::None;
    /// In seconds of real time.
    float _StartTimeOfAuth = 0;
    UserDataHolder _UserData;
};

} // namespace Vantreel
