#include "network/auth/PlatformDependingAuthenticator.h"

#include "engine/http/HttpClient.h"
#include "engine/text/Strings.h"
#include "framework/core/CoroutineManager.h"
#include "framework/core/Dbg.h"
#include "network/rest/Extensions.h"
#include "network/rest/RestResponse.h"
#include "network/session/Session.h"
#include "platform/signin/SocialPlatformWrapper.h"
#include "ui/system/GameCenterPopups.h"

namespace Vantreel {
namespace {

constexpr std::string_view GameClientId = "rm7b-omtrsv";
constexpr std::string_view RequestAuthTokenPath = "/oauth/authorize";
/// A device account younger than this holds too little progress to warn about leaving it.
constexpr TimeSpan AccountAgeWorthAWarning{0, 5, 0};

bool HasGameAccount(const UserResponse& user) {
    return std::ranges::any_of(user.Accounts, [](const UserResponse::Account& account) {
        return Strings::EqualsIgnoreCase(account.ClientId, GameClientId);
    });
}

TimeSpan AgeOf(const UserResponse& user) {
    const auto createdAt = DateTime::TryParse(user.CreatedAt);
    return createdAt ? Session::ServerTime() - *createdAt : TimeSpan::Zero();
}

} // namespace

void PlatformDependingAuthenticator::StartAuthentication() {
    AuthenticationFunnel(_Platform.FunnelStep);
    LoadUserNameAndPassword();
    RequestEntryDocument(
        [this] { RequestAccessToken(Bind(this, &PlatformDependingAuthenticator::OnAccessTokenReceived)); });
}

void PlatformDependingAuthenticator::OnAccessTokenReceived(const Answer& answer) {
    if (ExtractAuthToken(answer)) {
        RequestCurrentCASUser(answer, Bind(this, &PlatformDependingAuthenticator::OnAnonymousUserReceived));
    }
}

void PlatformDependingAuthenticator::OnAnonymousUserReceived(const UserResponse& document) {
    AuthenticationFunnel("AnonymousUserReceived");
    _AnonymousCasUser = ExtractAuthenticationInfo(document);

    const auto identity = document.PlatformIdentity(_Platform.Kind);
    if (identity && Strings::EqualsIgnoreCase(identity->Id, SocialPlatformWrapper::Instance().UserData().Id)) {
        Finish();
    } else {
        StartRequestPlatformCASUser();
    }
}

void PlatformDependingAuthenticator::StartRequestPlatformCASUser() {
    HttpClient::ClearCookies();
    _AuthInfo.AccessToken.clear();
    if (const auto entry = RequireRelation("auth")) {
        RequestEntryDocument(Bind(this, &PlatformDependingAuthenticator::RequestRegisterPlatformCASUser), entry);
    }
}

void PlatformDependingAuthenticator::RequestRegisterPlatformCASUser() {
    const SocialPlatformWrapper& service = SocialPlatformWrapper::Instance();
    if (!service.IsAuthenticated()) {
        Finish();
    } else if (const auto login = RequireRelation(_Platform.LoginRelation)) {
        Post(*login, GetPlatformData(service.UserData()), [this](const Answer& answer) {
            RequestCurrentCASUser(answer, Bind(this, &PlatformDependingAuthenticator::OnPlatformUserReceived));
        });
    }
}

void PlatformDependingAuthenticator::OnPlatformUserReceived(const UserResponse& document) {
    AuthenticationFunnel("PlatformUserReceived");
    _PlatformCasUser = ExtractAuthenticationInfo(document);

    const bool isDeviceUserLinked = _AnonymousCasUser.Document.PlatformIdentity(_Platform.Kind).has_value();
    if (isDeviceUserLinked && Strings::EqualsIgnoreCase(document.Name, _AnonymousCasUser.Document.Name)) {
        SwitchCasUser();
    } else if (isDeviceUserLinked || HasGameAccount(document)) {
        StartUserInputPopup(isDeviceUserLinked);
    } else {
        CoroutineManager::StartSafeCoroutine(SocialPlatformWrapper::Instance().GetUserData(
            {this, &PlatformDependingAuthenticator::ConnectCasUserToPlatform}));
    }
}

PlatformDependingAuthenticator::User
PlatformDependingAuthenticator::ExtractAuthenticationInfo(const UserResponse& document) {
    SaveUserInfo(document);
    NoteExternalIdentity(document, _AuthInfo);
    return {document, _AuthInfo};
}

void PlatformDependingAuthenticator::NoteExternalIdentity(const UserResponse& document, AuthInfo& login) const {
    if (const auto identity = document.PlatformIdentity(_Platform.Kind)) {
        login.ExternalPlayerName = SocialPlatformWrapper::Instance().UserName();
        login.ExternalServiceId = identity->Id;
    }
}

void PlatformDependingAuthenticator::StartUserInputPopup(bool isDeviceUserLinked) {
    AuthenticationFunnel("InputPopUpForUser");
    _Popup = GameCenterPopups::Instance();
    _Popup->OnClick += {this, &PlatformDependingAuthenticator::ProcessUserInputPopup};
    if (isDeviceUserLinked) {
        _Popup->ShowPopup(GameCenterPopups::EPopupType::Switch, false);
    } else {
        _Popup->ShowPopup(GameCenterPopups::EPopupType::Continue,
                          AgeOf(_AnonymousCasUser.Document) > AccountAgeWorthAWarning);
    }
}

void PlatformDependingAuthenticator::ProcessUserInputPopup(bool yes) {
    // A second tap must not start a second login.
    EndUserInputPopup();
    if (yes) {
        ContinueWithPlatformUser();
    } else {
        SwitchCasUser();
    }
}

void PlatformDependingAuthenticator::EndUserInputPopup() {
    if (_Popup) {
        _Popup->OnClick -= {this, &PlatformDependingAuthenticator::ProcessUserInputPopup};
    }
}

void PlatformDependingAuthenticator::ConnectCasUserToPlatform(const UserDataHolder& data) {
    if (!data.IsValid()) {
        OnError("Error with Gamecenter!", Format("Userdata is invalid: {0}", data));
        return;
    }
    HttpClient::ClearCookies();
    _AuthInfo.AccessToken.clear();
    if (const auto auth = RequireRelation("auth")) {
        Post(*auth, CredentialsOf(_AnonymousCasUser.Login), [this](const Answer&) { RequestConnection(); });
    }
}

void PlatformDependingAuthenticator::RequestConnection() {
    RequestParameters parameters = GetPlatformData(SocialPlatformWrapper::Instance().UserData());
    parameters.push_back({"userId", _AnonymousCasUser.Document.Name, ParameterType::UrlSegment});
    Post(Uri(_BaseAuthUri->Origin() + _Platform.ConnectEndpoint), parameters, [this](const Answer&) {
        NoteExternalIdentity(_PlatformCasUser.Document, _AnonymousCasUser.Login);
        SwitchCasUser();
    });
}

void PlatformDependingAuthenticator::ContinueWithPlatformUser() {
    Post(Uri(_BaseAuthUri->Origin().append(RequestAuthTokenPath)),
         {{"response_type", "token", ParameterType::QueryString},
          {"client_id", GameClientId, ParameterType::QueryString}},
         Bind(this, &PlatformDependingAuthenticator::OnUserSwitched));
}

void PlatformDependingAuthenticator::SwitchCasUser() {
    HttpClient::ClearCookies();
    _AuthInfo = _AnonymousCasUser.Login;
    RequestAccessToken(Bind(this, &PlatformDependingAuthenticator::OnUserSwitched));
}

void PlatformDependingAuthenticator::OnUserSwitched(const Answer& answer) {
    if (ExtractAuthToken(answer)) {
        Finish();
    }
}

void PlatformDependingAuthenticator::Finish() {
    AuthenticationFunnel("Finished");
    // Where the identity's id is the platform's token itself, it is a secret.
    const bool isToken = _Platform.Kind == EIdentityPlatform::GooglePlay &&
                         _AuthInfo.ExternalServiceId == SocialPlatformWrapper::Instance().UserData().Id;
    Dbg::Log("AuthInfo: {0} - {1} - {2}", _AuthInfo.Username, _AuthInfo.ExternalPlayerName,
             isToken ? MaskedSecret : _AuthInfo.ExternalServiceId);
    EndUserInputPopup();
    AbstractAuthenticator::Finish();
}

GooglePlayGamesAuthenticator::GooglePlayGamesAuthenticator(HalClient& halClient)
    : PlatformDependingAuthenticator(halClient, {EIdentityPlatform::GooglePlay, "GooglePlayGamesAuthenticator",
                                                 "googlePlayLogin", "/users/{userId}/connect/googlePlay"}) {}

RequestParameters GooglePlayGamesAuthenticator::GetPlatformData(const UserDataHolder& data) const {
    if (!data.IsValid()) {
        Dbg::Warning("GooglePlay signature ({0}) is not valid!", data);
        return {};
    }
    return {{"token", data.Id}, {"clientId", data.Signature}};
}

GameCenterAuthenticator::GameCenterAuthenticator(HalClient& halClient)
    : PlatformDependingAuthenticator(halClient, {EIdentityPlatform::GameCenter, "GameCenterAuthenticator",
                                                 "gamecenterLogin", "/users/{userId}/connect/gameCenter"}) {}

RequestParameters GameCenterAuthenticator::GetPlatformData(const UserDataHolder& data) const {
    if (!data.IsValid()) {
        Dbg::Warning("Gamecenter signature ({0}) is not valid!", data);
        return {};
    }
    return {{"playerId", data.Id},         {"playerName", data.Name},
            {"bundleId", data.BundleId},   {"publicKeyUrl", data.PublicKeyUrl},
            {"signature", data.Signature}, {"salt", data.Salt},
            {"timestamp", data.Timestamp}};
}

} // namespace Vantreel
