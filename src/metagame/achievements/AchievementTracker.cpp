/*
 * Raises the achievement's count before checking its status, so the check sees the new count.
 */
#include "metagame/achievements/AchievementTracker.h"

#include "metagame/achievements/Achievement.h"

namespace Vantreel {

void BaseAchievementTracker::Count() const {
    if (_Achievement) {
        ++_Achievement->TrackerCounter;
        _Achievement->CheckStatus();
    }
}

} // namespace Vantreel
