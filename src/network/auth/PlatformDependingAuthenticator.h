#pragma once

#include "network/auth/AbstractAuthenticator.h"

namespace Vantreel {

class GameCenterPopups;
struct UserDataHolder;

/// Logs in a player who is signed in at the platform's game service, reconciling the device's user with the user of the
/// platform account. It links the two when the platform account has no game yet, and otherwise lets the player choose.
///
/// The account service tells the users apart by cookie, so the cookies are cleared before each further login.
class PlatformDependingAuthenticator : public AbstractAuthenticator {
public:
    void StartAuthentication() final;

protected:
    /// What differs between the platforms, but for their credentials.
    struct Platform {
        EIdentityPlatform Kind;
        std::string FunnelStep;
        std::string LoginRelation;
        std::string ConnectEndpoint;
    };

    PlatformDependingAuthenticator(HalClient& halClient, Platform platform)
        : AbstractAuthenticator(halClient), _Platform(std::move(platform)) {}

    /// The platform's proof of who the player is, as query parameters; none when the data is not valid.
    virtual RequestParameters GetPlatformData(const UserDataHolder& data) const = 0;

private:
    /// A user's document with the login that belongs to it.
    struct User {
        UserResponse Document;
        AuthInfo Login;
    };

    void Finish() final;

    void OnAccessTokenReceived(const Answer& answer);
    void OnAnonymousUserReceived(const UserResponse& document);
    void StartRequestPlatformCASUser();
    void RequestRegisterPlatformCASUser();
    void OnPlatformUserReceived(const UserResponse& document);
    User ExtractAuthenticationInfo(const UserResponse& document);
    void NoteExternalIdentity(const UserResponse& document, AuthInfo& login) const;

    void StartUserInputPopup(bool isDeviceUserLinked);
    void ProcessUserInputPopup(bool yes);
    void EndUserInputPopup();

    void ConnectCasUserToPlatform(const UserDataHolder& data);
    void RequestConnection();

    void ContinueWithPlatformUser();
    void SwitchCasUser();
    void OnUserSwitched(const Answer& answer);

    const Platform _Platform;
    User _AnonymousCasUser;
    User _PlatformCasUser;
    Ref<GameCenterPopups> _Popup;
};

/// The platform login on Android.
class GooglePlayGamesAuthenticator final : public PlatformDependingAuthenticator {
public:
    explicit GooglePlayGamesAuthenticator(HalClient& halClient);

private:
    RequestParameters GetPlatformData(const UserDataHolder& data) const override;
};

/// The platform login on iOS.
class GameCenterAuthenticator final : public PlatformDependingAuthenticator {
public:
    explicit GameCenterAuthenticator(HalClient& halClient);

private:
    RequestParameters GetPlatformData(const UserDataHolder& data) const override;
};

} // namespace Vantreel
