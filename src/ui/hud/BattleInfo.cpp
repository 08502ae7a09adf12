/*
 * Formats the fight's length and resets it on application restart.
 */
#include "ui/hud/BattleInfo.h"

#include "framework/core/ResetStatics.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel {

RESET_STATIC(ApplicationRestart, BattleInfo::Reset);

std::string BattleInfo::GetBattleDuration() {
    // The countdown's -1 is clamped, so it reads as zero time.
    return UIGameUtils::ToStringDynamicDHHMMSS_Localized(TimeSpan::FromSeconds(std::max(0.0f, Seconds)), nullptr, true);
}

} // namespace Vantreel
