#pragma once

#include "network/errors/ErrorResponse.h"
#include "support/ServerTest.h"

namespace Vantreel {

/// A server that answers anything below "/test", and a record of the callbacks in the order in which they ran.
class RecordingServerTest : public ServerTest {
protected:
    RecordingServerTest() {
        GameServer.AddRoutes([](Server::Routes& routes) {
            const auto echo = [](Server::Call& call) { return Json::Object({{"name", call.Segment("name")}}); };
            routes.Get("/test/{name}", echo);
            routes.Put("/test/{name}", echo);
        });
    }

    /// Records "name ok".
    ResponseCallback<> Succeeds(const std::string& name) {
        return [outcomes = _Outcomes, name](const Shared<RestResponse<>>&) { outcomes->push_back(name + " ok"); };
    }

    /// Records "name status/code".
    ErrorResponseCallback Fails(const std::string& name) {
        return [outcomes = _Outcomes, name](const Shared<ErrorResponse>& error) {
            outcomes->push_back(Format("{0} {1}/{2}", name, error->StatusCode, error->ErrorCode));
        };
    }

    void Record(std::string outcome) { _Outcomes->push_back(std::move(outcome)); }
    std::vector<std::string> TakeOutcomes() { return std::exchange(*_Outcomes, {}); }
    int SendCount(const std::string& name) const {
        return static_cast<int>(GameServer.Received("/test/" + name).size());
    }

private:
    Shared<std::vector<std::string>> _Outcomes = MakeShared<std::vector<std::string>>();
};

} // namespace Vantreel
