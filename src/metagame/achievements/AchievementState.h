#pragma once

#include "network/rest/RestCallbacks.h"

namespace Vantreel {

/// The player's achievements.
class AchievementState {
public:
    static Shared<RestResponse<>> RequestAchievements(Callback<void()> onSuccess = {},
                                                      ErrorResponseCallback onError = {});
};

} // namespace Vantreel
