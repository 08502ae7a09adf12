/*
 * Gives the list merge a weak definition, which an ordinary one overrides at link time.
 */
#include "metagame/achievements/AchievementState.h"

namespace Vantreel {

[[gnu::weak]] void AchievementState::UpdateAchievements(const std::vector<Shared<Achievement>>&) {
    NotBuiltYet("AchievementState::UpdateAchievements");
}

} // namespace Vantreel
