/*
 * Gathers the parts of a server call and passes a completed copy to the `Session`, which does the
 * sending. The chain methods change the request in place and return it, so that calls can be
 * strung together. Sending leaves the request as it was and adds the default segments, which all
 * requests share, to the copy. The busy checks ask the session about its locks.
 */
#include "network/session/Request.h"

#include "network/session/Session.h"

namespace Vantreel {
namespace {

// Keyed by name, so setting a segment again replaces its value for the requests sent from then on.
OrderedMap<std::string, std::string> DefaultSegments;

} // namespace

Request& Request::AddSegment(std::string key, ParameterValue value) {
    return Add({std::move(key), std::move(value), ParameterType::UrlSegment});
}

Request& Request::AddQuery(std::string key, ParameterValue value) {
    return Add({std::move(key), std::move(value), ParameterType::QueryString});
}

Request& Request::AddHeaderField(std::string key, ParameterValue value) {
    return Add({std::move(key), std::move(value), ParameterType::HttpHeader});
}

Request& Request::Add(RequestParameter parameter) {
    _Parameters.push_back(std::move(parameter));
    return *this;
}

Request& Request::SetBody(JsonBody body) {
    _Body = std::move(body);
    return *this;
}

Request& Request::SetSimpleBody(std::string_view key, std::string_view value) {
    return SetBody(Json::Object().Set(key, value).ToString());
}

Request& Request::CheckBalancingData(bool check) {
    _CheckBalancingData = check;
    return *this;
}

Request& Request::LockEndpoint(bool shouldEnqueue) {
    // The key is the template with its placeholders unfilled: calls to "/items/{id}" for the ids 1
    // and 2 compete for one lock.
    return Lock({LockData::EType::Endpoint, _EndPoint, shouldEnqueue});
}

Request& Request::LockSubResource(std::string subResource, bool shouldEnqueue) {
    return Lock({LockData::EType::Entity, std::move(subResource), shouldEnqueue});
}

Request& Request::LockIdentifier(std::string identifier, bool shouldEnqueue) {
    return Lock({LockData::EType::Identifier, std::move(identifier), shouldEnqueue});
}

Request& Request::Lock(LockData lock) {
    _LockedData = std::move(lock);
    return *this;
}

Shared<RestResponse<>> Request::Send(ResponseCallback<> onSuccess, ErrorResponseCallback onError,
                                     bool defaultErrorHandler) const {
    // `Resource` stands in as the answer type when the caller names none.
    return SendTo(ResponseTarget::For<Resource>(std::move(onSuccess), std::move(onError)), defaultErrorHandler);
}

Shared<RestResponse<>> Request::SendTo(ResponseTarget target, bool defaultErrorHandler) const {
    // Working on a copy keeps the defaults out of this object, so sending it twice does not pile
    // them up. They are added behind the request's own segments.
    Request complete = *this;
    for (const auto& [key, value] : DefaultSegments) {
        complete.AddSegment(key, value);
    }
    return Session::Instance().SendRequest(complete, target, defaultErrorHandler);
}

bool Request::IsEndpointBusy(const std::string& endPoint) {
    // An empty key counts as free without the session being asked.
    return !endPoint.empty() && Session::Instance().IsEndpointBusy(endPoint);
}

bool Request::IsSubResourceBusy(const std::string& subResource) {
    return !subResource.empty() && Session::Instance().IsSubResourceBusy(subResource);
}

bool Request::IsIdentifierBusy(const std::string& identifier) {
    return !identifier.empty() && Session::Instance().IsIdentifierBusy(identifier);
}

void Request::SetDefaultSegment(const std::string& key, std::string value) {
    DefaultSegments[key] = std::move(value);
}

bool Request::RemoveDefaultSegment(const std::string& key) {
    return DefaultSegments.erase(key);
}

} // namespace Vantreel
