#pragma once

#include "network/errors/ErrorResponse.h"
#include "network/rest/JsonBody.h"
#include "network/rest/RequestParameter.h"
#include "network/rest/RestResponse.h"
#include "network/session/LockData.h"

namespace Vantreel {

/// One call to the game server, built in a chain and handed to the `Session`:
///
///     Request::Put("/playerProfiles/changeMyName")
///         .SetSimpleBody("name", name)
///         .LockSubResource("/playerProfiles", false)
///         .Send<PlayerState>({this, &Remote::OnRenamed}, onError, true);
class Request {
public:
    /// `endPoint` may hold "{name}" placeholders for segments.
    static Request Get(std::string endPoint) { return {EHttpMethod::Get, std::move(endPoint)}; }
    static Request Put(std::string endPoint) { return {EHttpMethod::Put, std::move(endPoint)}; }
    static Request Post(std::string endPoint) { return {EHttpMethod::Post, std::move(endPoint)}; }

    Request& AddSegment(std::string key, ParameterValue value);
    Request& AddQuery(std::string key, ParameterValue value);
    /// The parameter is carried but not sent.
    Request& AddHeaderField(std::string key, ParameterValue value);

    Request& SetBody(JsonBody body);
    /// A JSON object with one text member.
    Request& SetSimpleBody(std::string_view key, std::string_view value);

    /// Whether the request may carry the game data's version, as it does at first.
    Request& CheckBalancingData(bool check);
    bool CheckBalancingData() const { return _CheckBalancingData; }

    // A request holds at most one lock; a later call replaces an earlier one. An endpoint's key is its template.
    Request& LockEndpoint(bool shouldEnqueue);
    Request& LockSubResource(std::string subResource, bool shouldEnqueue);
    Request& LockIdentifier(std::string identifier, bool shouldEnqueue);

    /// Gives no handle when the session is offline (no callback runs), when the lock is busy (`onError` runs at once)
    /// and when the request waits for its lock (the callbacks run later). With `defaultErrorHandler` a failure is also
    /// shown to the player. An answer that `expectation` refuses fails as an unreadable one does.
    template <class T>
    Shared<RestResponse<T>> Send(ResponseCallback<T> onSuccess, ErrorResponseCallback onError, bool defaultErrorHandler,
                                 std::type_identity_t<AnswerCheck<T>> expectation = nullptr) const {
        return SendTo(ResponseTarget::For<T>(std::move(onSuccess), std::move(onError), expectation),
                      defaultErrorHandler)
            .template Cast<RestResponse<T>>();
    }

    Shared<RestResponse<>> Send(ResponseCallback<> onSuccess, ErrorResponseCallback onError,
                                bool defaultErrorHandler) const;

    // False for an empty key.
    static bool IsEndpointBusy(const std::string& endPoint);
    static bool IsSubResourceBusy(const std::string& subResource);
    static bool IsIdentifierBusy(const std::string& identifier);

    /// A segment for every request that does not give it itself.
    static void SetDefaultSegment(const std::string& key, std::string value);
    static bool RemoveDefaultSegment(const std::string& key);

    EHttpMethod Method() const { return _Method; }
    const std::string& EndPoint() const { return _EndPoint; }
    const JsonBody& Body() const { return _Body; }
    const RequestParameters& Parameters() const { return _Parameters; }
    const std::optional<LockData>& LockedData() const { return _LockedData; }

private:
    Request(EHttpMethod method, std::string endPoint) : _Method(method), _EndPoint(std::move(endPoint)) {}

    Request& Add(RequestParameter parameter);
    Request& Lock(LockData lock);
    Shared<RestResponse<>> SendTo(ResponseTarget target, bool defaultErrorHandler) const;

    EHttpMethod _Method;
    std::string _EndPoint;
    JsonBody _Body;
    RequestParameters _Parameters;
    std::optional<LockData> _LockedData;
    bool _CheckBalancingData = true;
};

} // namespace Vantreel
