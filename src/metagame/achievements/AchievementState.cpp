#include "metagame/achievements/AchievementState.h"

#include "network/rest/RestResponse.h"

namespace Vantreel {

Shared<RestResponse<>> AchievementState::RequestAchievements(Callback<void()>, ErrorResponseCallback) {
    NotBuiltYet("AchievementState::RequestAchievements");
    return AlreadySucceeded();
}

AchievementState& AchievementState::Instance() {
    NotBuiltYet("AchievementState::Instance");
    static AchievementState instance;
    return instance;
}

} // namespace Vantreel
