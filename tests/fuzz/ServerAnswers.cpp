// The bodies of the game server's answers, read into the models the way the client reads them: the first byte picks
// the model, the rest is the body. The client takes any exception of the reading for a failed answer, so only a crash,
// a leak or undefined behaviour is a finding.

#include "metagame/achievements/AchievementState.h"
#include "metagame/api/Responses.h"
#include "metagame/api/ServerSavegameInternal.h"
#include "metagame/api/ShallowPlayerProfile.h"
#include "metagame/island/IslandEvents.h"
#include "metagame/island/IslandState.h"
#include "metagame/profile/PlayerState.h"
#include "network/auth/UserResponse.h"
#include "network/errors/BackendErrorHandler.h"
#include "network/errors/ErrorResponse.h"
#include "network/rest/Resource.h"
#include "network/rest/RestResponse.h"
#include "network/session/InitializingProcess.h"

#include <cstdint>

namespace {

using namespace Vantreel;

template <class T>
void ReadAnswer(const std::string& body) {
    RestResponse<T> response(nullptr);
    try {
        response.ReadData(body);
    } catch (const std::exception&) {
    }
}

void ReadErrorAnswer(const std::string& body) {
    try {
        if (const auto error = GameJson::Deserialize<Shared<ErrorResponse>>(body)) {
            BackendErrorHandler::ParseErrorCodeIfNeeded(*error);
        }
    } catch (const std::exception&) {
    }
}

using Reader = void (*)(const std::string&);

constexpr Reader Readers[] = {
    &ReadAnswer<Shared<PlayerState>>,
    &ReadAnswer<IslandState>,
    &ReadAnswer<IslandEventList>,
    &ReadAnswer<CombinedIslandPlayerProfileItemRewardsResponse>,
    &ReadAnswer<CombinedIslandPlayerProfileResponse>,
    &ReadAnswer<CombinedPlayerProfileItemRewardsResponse>,
    &ReadAnswer<CombinedPlayerProfileItemTransactionResponse>,
    &ReadAnswer<HasIslandResponse>,
    &ReadAnswer<LastUpdateResponse>,
    &ReadAnswer<JoinIslandResponse>,
    &ReadAnswer<AchievementUpdateResponse>,
    &ReadAnswer<std::vector<Friend>>,
    &ReadAnswer<std::vector<Message>>,
    &ReadAnswer<Shared<ShallowPlayerProfileResponse>>,
    &ReadAnswer<ServerSavegameInternal::Savegame>,
    &ReadAnswer<UserResponse>,
    &ReadAnswer<Resource>,
    &ReadAnswer<InitializingProcess::ResponseServerVersion>,
    &ReadAnswer<std::map<std::string, Json>>,
    &ReadErrorAnswer,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    Readers[data[0] % std::size(Readers)](body);
    return 0;
}
