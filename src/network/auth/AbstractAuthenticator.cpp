/*
 * Provides the steps of a login, which a subclass chains through continuations. The entry document
 * fills a table of links, the access token request picks its address from that table, and the
 * token and account id are then read from the address where the login ended. The steps share the
 * login record and the link table, so the entry document has to come before the token request, and
 * token and account id before Finish. A step that fails reports through OnError and does not call
 * its continuation.
 */
#include "network/auth/AbstractAuthenticator.h"

#include "framework/core/CommandLine.h"
#include "framework/core/Dbg.h"
#include "framework/signals/Signal.h"
#include "framework/util/KeyChainWrapper.h"
#include "network/auth/StoredLogin.h"
#include "network/client/HalClient.h"
#include "network/rest/Extensions.h"
#include "platform/telemetry/SessionTracker.h"

namespace Vantreel {
namespace {

constexpr const char* UnexpectedResponse = "Unexpected server response!";

/// The value of "name=value"; none when the part holds any other number of "=".
std::optional<std::string> TryExtractUriParam(std::string_view part) {
    const std::vector<std::string> pieces = Strings::Split(part, '=');
    return pieces.size() == 2 ? std::optional(pieces[1]) : std::nullopt;
}

/// The address with its last segment, the user's id, as a placeholder, so that all users count as one endpoint.
Uri NormalizeUserRelation(const Uri& user) {
    const std::string address = user.WithoutQueryAndFragment();
    const std::string userId = user.LastSegment();
    // The id is cut off by its length, so it must be the exact text at the end of the address:
    // "/users/42" becomes "/users/{userId}". An address without a last segment has nothing to
    // replace and is returned unchanged.
    return userId.empty() ? user : Uri(address.substr(0, address.size() - userId.size()) + "{userId}");
}

} // namespace

void AbstractAuthenticator::PrepareRequest(HttpRequest& request) const {
    // Decided before the origin is looked at, so a request to another server is logged only when
    // it would really have been given the token.
    if (!_AuthInfo.IsAuthenticated() || request.Headers.Contains("Authorization")) {
        return;
    }
    if (!IsGameServer(request.Address())) {
        Dbg::Error("Refused the sign-in token to {0}, which is not the game server.", request.Address().Origin());
        return;
    }
    request.Headers.Set("Authorization", "Bearer " + _AuthInfo.AccessToken);
}

bool AbstractAuthenticator::IsGameServer(const Uri& address) const {
    // Compares whole origins, so a host name that merely begins like the game server's does not
    // match.
    return address.Origin() == _HalClient.BaseUri().Origin();
}

void AbstractAuthenticator::ResetAuthentication() const {
    // Only the stored copy goes. The record in memory keeps its token, and PrepareRequest goes on
    // using it.
    StoredLogin::Delete(_HalClient.BaseUri());
}

void AbstractAuthenticator::LoadUserNameAndPassword() {
    // Drops the token and account of an earlier attempt, so that Finish cannot succeed on old
    // values.
    _AuthInfo = {};
    if (CommandLine::GetBool("-DbgClearKeychain", false)) {
        KeyChainWrapper::DeleteAll();
    }
    if (CommandLine::GetBool("-DbgCreateAccount", false)) {
        // The record stays empty here, which makes RequestAccessToken take the anonymous login.
        _DebugMode = true;
        return;
    }
    _AuthInfo.Username = CommandLine::GetString("-DbgUsername", "");
    _AuthInfo.Password = CommandLine::GetString("-DbgPassword", "");
    // The login options count only when they make a complete login; otherwise the stored login
    // replaces whatever they have set.
    _DebugMode = _AuthInfo.IsAuthorized();
    if (!_DebugMode) {
        _AuthInfo = StoredLogin::Load(_HalClient.BaseUri());
    }
}

template <class T>
void AbstractAuthenticator::Send(EHttpMethod method, const Uri& address, const RequestParameters& parameters,
                                 std::function<void(const RestResponse<T>&)> then) {
    const auto onSuccess = [this, then = std::move(then)](const Shared<RestResponse<T>>& answer) {
        // A step that Guarded reports as failed ends the attempt with a signal; otherwise
        // listeners would wait for an outcome that does not come. The empty texts select the
        // default message.
        if (!Guarded("Step of the sign-in", nullptr, [&] { then(*answer); })) {
            OnError("", "");
        }
    };
    const auto onError = [this](const Shared<ErrorResponse>& error) { OnError(error); };
    // These requests can carry name and password, and their answers the token, so each one is
    // marked confidential.
    _HalClient.Send<T>(method, address, {this, onSuccess}, {this, onError}, nullptr, parameters)->IsConfidential = true;
}

void AbstractAuthenticator::Post(const Uri& address, const RequestParameters& parameters,
                                 std::function<void(const Answer&)> then) {
    Send<Resource>(EHttpMethod::Post, address, parameters, std::move(then));
}

void AbstractAuthenticator::RequestEntryDocument(Step then, const std::optional<Uri>& address) {
    Send<Resource>(EHttpMethod::Get, address.value_or(_HalClient.BaseUri()), {},
                   [this, then = std::move(then)](const Answer& answer) { OnEntryRequestSuccess(answer, then); });
}

void AbstractAuthenticator::OnEntryRequestSuccess(const Answer& answer, const Step& then) {
    if (answer.Data.Relations.empty()) {
        // With no links there is no address to log in at, so the attempt ends here.
        OnError("Please try again later!",
                Format("Illegal Entry Response: {0}: {1} with header: {2}", answer.StatusCode(),
                       GameJson::SerializeObject(answer.Data, false), Extensions::GetHeadersAsString(*answer.Request)));
    } else if (UpdateRelationLookUp(answer, "auth")) {
        // Reached only when all links were accepted. The document's own link has been noted as
        // "auth", where RequestAccessToken looks for it. A refused link has already been reported,
        // so no further branch is needed.
        then();
    }
}

bool AbstractAuthenticator::UpdateRelationLookUp(const Answer& answer, std::string_view selfRelationName) {
    // The first bad link fails the whole answer, even if no step would have used it. Links noted
    // before it stay in the table.
    for (const auto& [name, relation] : answer.Data.Relations) {
        const auto address = Uri::TryParse(relation.Href);
        if (!address) {
            OnError(UnexpectedResponse, Format("The relation {0} is no address.", name));
            return false;
        }
        // Password and token will be sent there.
        if (!IsGameServer(*address)) {
            const std::string refusal =
                Format("The relation {0} leads to {1}, which is not the game server.", name, address->Origin());
            Dbg::Error("Refused a sign-in link: {0}", refusal);
            OnError(UnexpectedResponse, refusal);
            return false;
        }

        // Each document names itself "self", so the entry document's link gets a name of its own
        // that later answers do not overwrite. With an empty `selfRelationName` the name is kept.
        const bool isRenamed = !selfRelationName.empty() && Strings::EqualsIgnoreCase(name, "self");
        _RelationLookUp.insert_or_assign(isRenamed ? std::string(selfRelationName) : name, *address);
        // Set once, from the first link accepted; later answers do not change it.
        if (!_BaseAuthUri) {
            _BaseAuthUri.emplace(address->Origin());
        }
    }
    return true;
}

std::optional<Uri> AbstractAuthenticator::RequireRelation(const std::string& name) {
    // The match is exact, including case.
    const auto relation = _RelationLookUp.find(name);
    if (relation == _RelationLookUp.end()) {
        OnError(UnexpectedResponse, Format("The relation {0} is missing.", name));
        return std::nullopt;
    }
    return relation->second;
}

RequestParameters AbstractAuthenticator::CredentialsOf(const AuthInfo& info) {
    return {{"username", info.Username, ParameterType::QueryString},
            {"password", info.Password, ParameterType::QueryString}};
}

void AbstractAuthenticator::RequestAccessToken(std::function<void(const Answer&)> then) {
    // Read once, so that link and parameters belong to the same kind of login.
    const bool hasLogin = _AuthInfo.IsAuthorized();
    if (const auto address = RequireRelation(hasLogin ? "auth" : "anonymousLogin")) {
        Post(*address, hasLogin ? CredentialsOf(_AuthInfo) : RequestParameters(), std::move(then));
    }
}

bool AbstractAuthenticator::ExtractAuthToken(const Answer& answer) {
    bool hasToken = false;
    // A fragment "#access_token=abc&accountId=7" loses its "#" and splits into two parts, which
    // give the token "abc" and the account "7". Other parts are ignored.
    for (const std::string& part :
         Strings::Split(Strings::TrimStart(answer.Request->CurrentUri().Fragment(), "#"), '&')) {
        const auto value = TryExtractUriParam(part);
        if (part.starts_with("access_token=")) {
            if (!value) {
                // The message shows a mask in place of the value, as it ends up in an error that
                // is passed on to listeners.
                OnError(UnexpectedResponse,
                        Format("Error for Access token with Request Parameter: access_token={0}", MaskedSecret));
                return false;
            }
            _AuthInfo.AccessToken = *value;
            hasToken = true;
        } else if (part.starts_with("accountId=")) {
            if (!value) {
                OnError(UnexpectedResponse, Format("Error for AccountId with Request Parameter: {0}", part));
                return false;
            }
            _AuthInfo.AccountId = *value;
        }
    }
    // Only the token is required here; a missing account id is found by Finish.
    if (!hasToken) {
        OnError(UnexpectedResponse, "The answer holds no access token.");
    }
    return hasToken;
}

void AbstractAuthenticator::RequestCurrentCASUser(const Answer& answer, UserStep then) {
    // Removes the link of an earlier answer. If this answer names no user, RequireRelation then
    // fails the attempt instead of fetching the wrong one.
    _RelationLookUp.erase("user");
    if (!UpdateRelationLookUp(answer, {})) {
        return;
    }
    if (const auto user = RequireRelation("user")) {
        // The normalized address holds only a placeholder, so the id, unescaped, travels as a
        // separate segment parameter.
        const RequestParameter userId{"userId", UnescapeUrl(user->LastSegment()), ParameterType::UrlSegment};
        Send<UserResponse>(
            EHttpMethod::Get, NormalizeUserRelation(*user), {userId},
            [then = std::move(then)](const RestResponse<UserResponse>& document) { then(document.Data); });
    }
}

void AbstractAuthenticator::SaveUserInfo(const UserResponse& user) {
    // Changes only the record in memory, so it has to run before Finish for the new name and
    // password to be stored.
    _AuthInfo.Username = user.Name;
    _AuthInfo.Password = user.Password;
}

void AbstractAuthenticator::Finish() {
    if (_AuthInfo.AccessToken.empty() || _AuthInfo.AccountId.empty()) {
        // Reports only which of the two is missing, not their values.
        OnError("Invalid Credentials", Format("Access token is null? {0}, Access AccId is null? {1}",
                                              _AuthInfo.AccessToken.empty(), _AuthInfo.AccountId.empty()));
        return;
    }
    if (!_DebugMode) {
        // Stored before the signal fires, so listeners already find the login saved. A login from
        // development options leaves the stored one untouched.
        StoredLogin::Save(_HalClient.BaseUri(), _AuthInfo);
    }
    Signal<>::Fire(AuthenticationSuccededSignal{_AuthInfo});
    AuthenticationFunnel("Finished");
}

void AbstractAuthenticator::OnError(std::string message, std::string detail) {
    const auto error = MakeShared<ErrorResponse>();
    // Gives failures found by the client the same form as error answers, so listeners of the
    // signal need to handle only one kind.
    error->StatusCode = HttpStatus::Forbidden;
    error->ExceptionName = "Authentication Error";
    error->Message = message.empty() ? "Authentication Failed" : std::move(message);
    error->Stacktrace = std::move(detail);
    OnError(error);
}

void AbstractAuthenticator::OnError(const Shared<ErrorResponse>& error) {
    Signal<>::Fire(AuthenticationFailedSignal{error});
}

void AbstractAuthenticator::AuthenticationFunnel(const std::string& step) {
    SessionTracker::TrackFunnel("AuthenticationProcess", step);
}

} // namespace Vantreel
