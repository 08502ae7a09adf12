#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The kinds of item. `_LastItem` only counts them.
ENUM(EItemType, None, Currency, Weapon, Trap, ShipPart, Cloth, Consumable, Hero, Special, Gacha, _LastItem);

ENUM(ERarityType, Common, Rare, Epic, Legendary);

/// How an item gains levels: by a job that is bought and takes time, or by collected cards and coins.
ENUM(EUpgradeType, OVER_TIME, GACHA, NONE);

} // namespace Vantreel
