#pragma once

#include "engine/http/HttpMessage.h"
#include "engine/http/Uri.h"
#include "network/auth/AuthInfo.h"
#include "network/auth/UserResponse.h"
#include "network/rest/RequestParameter.h"
#include "network/rest/RestCallbacks.h"

namespace Engine {
class HttpRequest;
}

namespace Vantreel {

class HalClient;

/// The steps that every login at the account service shares. The client knows only the entry document; all other
/// addresses come from the links of answers, and the token from the fragment of a redirect.
///
/// An attempt ends in exactly one of the two signals.
class AbstractAuthenticator : public Trackable {
public:
    struct AuthenticationSuccededSignal {
        AuthInfo AuthenticationData;
    };

    struct AuthenticationFailedSignal {
        Shared<ErrorResponse> ErrorResp;
    };

    virtual void StartAuthentication() = 0;

    const AuthInfo& AuthenticationInformation() const { return _AuthInfo; }
    const std::string& AccountId() const { return _AuthInfo.AccountId; }
    /// None until the entry document has come.
    const std::optional<Uri>& AuthServiceUri() const { return _BaseAuthUri; }

    /// Adds the bearer token, once there is one, to a request that has no "Authorization" yet. A request to any origin
    /// but the game server's is refused the token.
    void PrepareRequest(HttpRequest& request) const;
    /// Deletes the stored login.
    void ResetAuthentication() const;

protected:
    /// A later step. It does not run when the step before it has failed.
    using Step = std::function<void()>;
    using UserStep = std::function<void(const UserResponse&)>;
    using Answer = RestResponse<Resource>;

    explicit AbstractAuthenticator(HalClient& halClient) : _HalClient(halClient) {}

    /// Stores the login and reports success, or fails when token or account are missing.
    virtual void Finish();

    /// Takes the login from the development options or else from the credential store.
    void LoadUserNameAndPassword();

    /// Fetches the entry document, from the game server or from `address`, and notes its links.
    void RequestEntryDocument(Step then, const std::optional<Uri>& address = std::nullopt);
    /// Logs in with the record's name and password or, when it has none, as a new anonymous user.
    void RequestAccessToken(std::function<void(const Answer&)> then);
    /// Takes token and account id from the address that a login has ended at. False when that has failed the attempt.
    bool ExtractAuthToken(const Answer& answer);
    /// Fetches the document of the user whom a login's answer names.
    void RequestCurrentCASUser(const Answer& answer, UserStep then);
    void SaveUserInfo(const UserResponse& user);

    void Post(const Uri& address, const RequestParameters& parameters, std::function<void(const Answer&)> then);
    /// Fails the attempt when the service has named no such relation.
    std::optional<Uri> RequireRelation(const std::string& name);
    static RequestParameters CredentialsOf(const AuthInfo& info);

    /// Fails the attempt with a check of the client's own.
    void OnError(std::string message, std::string detail);
    void OnError(const Shared<ErrorResponse>& error);
    static void AuthenticationFunnel(const std::string& step);

    HalClient& _HalClient;
    AuthInfo _AuthInfo;
    std::optional<Uri> _BaseAuthUri;

private:
    template <class T>
    void Send(EHttpMethod method, const Uri& address, const RequestParameters& parameters,
              std::function<void(const RestResponse<T>&)> then);

    void OnEntryRequestSuccess(const Answer& answer, const Step& then);
    bool UpdateRelationLookUp(const Answer& answer, std::string_view selfRelationName);
    /// Whether name, password and token may go there: only to the scheme, host and port of the game server.
    bool IsGameServer(const Uri& address) const;

    std::map<std::string, Uri> _RelationLookUp;
    /// The login came from development options and must not be stored.
    bool _DebugMode = false;
};

} // namespace Vantreel
