#include "metagame/achievements/AchievementState.h"

#include "network/rest/RestResponse.h"

namespace Vantreel {

Shared<RestResponse<>> AchievementState::RequestAchievements(Callback<void()>, ErrorResponseCallback) {
    NotBuiltYet("AchievementState::RequestAchievements");
    return AlreadySucceeded();
}

} // namespace Vantreel
