#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The moments of play at which a special offer may be shown. The names are part of savegame keys.
ENUM(ETriggerType, None = -1, IslandViewEntered, CampEntered, UpgradeItemButBlocked, BuyBuilderOpened, ActionSessionWin,
     ActionSessionLoss, IslandViewFromActionSession, AllWorkersBusyWithBoxes, AllWorkersBusyWithUpgrades,
     AllWorkersBusyWithBoxesIslandViewEntered, LossEasyHorde, LossHardHorde, LossEventHorde, LossReactivateMission,
     LossLootMission, LossSurvivorMission, LossOnslaughtMission);

} // namespace Vantreel
