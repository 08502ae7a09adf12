#include "metagame/island/Island.h"

#include "metagame/api/Responses.h"
#include "network/rest/RestResponse.h"

namespace Vantreel {

Island& Island::Client() {
    NotBuiltYet("Island::Client");
    static Island client;
    return client;
}

void Island::SetRemoteIsland(Shared<IIslandConnection>) {
    NotBuiltYet("Island::SetRemoteIsland");
}

bool Island::IsValid() const {
    NotBuiltYet("Island::IsValid");
    return false;
}

Shared<RestResponse<HasIslandResponse>> Island::RequestHasJoined(Callback<void(const std::string&)>,
                                                                 ErrorResponseCallback) {
    NotBuiltYet("Island::RequestHasJoined");
    return AlreadySucceeded<HasIslandResponse>();
}

Shared<RestResponse<>> Island::RequestCurrentState(Callback<void()>, ErrorResponseCallback) {
    NotBuiltYet("Island::RequestCurrentState");
    return AlreadySucceeded();
}

Shared<RestResponse<>> Island::PollIslandEvents(Callback<void()>, ErrorResponseCallback) {
    NotBuiltYet("Island::PollIslandEvents");
    return AlreadySucceeded();
}

} // namespace Vantreel
