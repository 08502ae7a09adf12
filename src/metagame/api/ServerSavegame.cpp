#include "metagame/api/ServerSavegame.h"

#include "network/rest/RestResponse.h"

namespace Vantreel {

Shared<RestResponse<>> ServerSavegame::Load(Callback<void()>, ErrorResponseCallback) {
    NotBuiltYet("ServerSavegame::Load");
    return AlreadySucceeded();
}

bool ServerSavegame::HasKey(std::string_view) {
    NotBuiltYet("ServerSavegame::HasKey");
    return false;
}

} // namespace Vantreel
