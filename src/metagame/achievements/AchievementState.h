#pragma once

#include "network/rest/RestCallbacks.h"

namespace Vantreel {

class Achievement;

/// The player's achievements.
class AchievementState {
public:
    static Shared<RestResponse<>> RequestAchievements(Callback<void()> onSuccess = {},
                                                      ErrorResponseCallback onError = {});

    static AchievementState& Instance();

    /// By config id.
    std::map<std::string, Shared<Achievement>> Achievements;

    void UpdateAchievements(const std::vector<Shared<Achievement>>& newAchievements);
};

} // namespace Vantreel
