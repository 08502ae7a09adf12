#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// What a tutorial arrow can point at. Content stores these numbers; `Count` is not an id.
ENUM(TutorialArrowId, Arrow_Invalid, Arrow_B01_ActionBtn, Arrow_B01_TrapMenuBtn, Arrow_B01_ConfirmPurchase,
     Arrow_B01_Trap, Arrow_B01_Barricade, Arrow_B02_Foundry, Arrow_B02_UpgradeButton, Arrow_B02_UpgradeInstant,
     Arrow_B02_Close, Arrow_B02_OpenShip, Arrow_B02_CloseShip, Arrow_B02_CloseConsumables, Arrow_B02_CloseWeapons,
     Arrow_B02_CloseTraps, Arrow_B02_Flamer, Arrow_B02_UseHealth, Arrow_B03_OpenFoundry, Arrow_B03_UpgradeTrap,
     Arrow_I01_Helicopter, Arrow_I02_NPCCamp, Arrow_B02_Back, Arrow_B02_BridgePart, Arrow_B02_FoundryPart,
     Arrow_B03_TrapInfoUpgradeButton, Arrow_B03_Instant01, Arrow_B03_Instant02, Arrow_B01_Trap_Part, Arrow_Swipe,
     Arrow_Companion, Arrow_PlaceTrap, Arrow_Cooldown, Obsolete_Arrow_FameBar, Arrow_UpgradeTurret, Obsolete_Arrow_Food,
     Arrow_EventLog, Arrow_VisitCamp, Arrow_Laboratory, Arrow_Workbench, Arrow_BackToIsland, Arrow_PlaceBarricade,
     Arrow_SelectBox, Arrow_OpenBox, Arrow_OpenGachaOverview, Arrow_SelectGachaCard, Arrow_UpgradeGachaCard,
     Arrow_SurvivorUI, Arrow_LeaveCollectionScreen, Count);

} // namespace Vantreel
