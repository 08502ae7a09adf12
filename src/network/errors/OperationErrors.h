/*
 * Lists, for each operation, the error codes its callers can tell apart. Codes pass between these
 * enums and `BackendErrorCode` by number alone, so a value must equal the backend's, while its
 * name is free. Each enum needs a member 0, since narrowing falls back to it. Two names may share
 * a number; they are then one value, and a switch cannot have a case for both.
 */
#pragma once

#include "framework/Vantreel.h"

// The part of `BackendErrorCode` that each operation knows, under names of its own. A code that an enum lacks reaches
// the operation's caller as `UnknownError`.

namespace Vantreel {

// Has no `NoError`, so -1 narrows to `UnknownError` here. `SocketException`, 4, does so too.
ENUM(InitializationError, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3, PlayerBanned = 508,
     PlayerHijacked = 509, PlayerAlreadyLoggedIn = 510, ClientGameConfigOutdated = 500, AuthenticationFailed = 1,
     ProxyNotFound = 10001);

ENUM(CollectAchievementError, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, NotFound = 2100, NotCollectible = 2101, ProgressConflict = 2102);

// 507 has two names, so a missing reward and an invalid reward id cannot be told apart.
ENUM(CollectRewardError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, InvalidRequest = 505, RewardNotFound = 507, InvalidRewardId = 507,
     AlreadyBooked = 513);

// The shorter names stand for the `Horde` codes: 1002 is `HordeNotFound` there and `NotFound`
// here.
ENUM(HordeInteractionError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, PlayerNotFound = 503, AttackedByOtherPlayer = 1000, NotFound = 1002,
     NotAvailable = 1003, CantLureWhenRaided = 1004, NotAttackingThisPlayer = 1005, AlreadyFinished = 1006,
     AttackRequirementsNotMet = 1007);

// An `InvalidRequest`, 505, reads as `InvalidEmergenyCall` here, and
// `EventHordeAlreadyParticipated`, 1050, as `AreadyParticipated`.
ENUM(EmergencyCallError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, NotAffordable = 2012, InvalidEmergenyCall = 505, AreadyParticipated = 1050,
     EmergencyCallSpawningFailed = 2900);

ENUM(GachaRequestError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, InvalidRequest = 505, NotAffordable = 2012, InvalidItem = 2002,
     InventoryItemNotEnoughPremiumCurrency = 2013);

// `InvalidItem` is 2504 here but 2002 in `GachaRequestError` and others. A conversion keeps the
// number and not the name, so 2504 becomes `UnknownError` there.
ENUM(PlaceCampItemError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, RequirementsNotMet = 2502, NotEnoughResources = 2000, ConfigidUnknown = 2002,
     PlaceOccupied = 2505, MaxAmountReached = 2503, InvalidRequest = 505, InvalidItem = 2504, InvalidConfigType = 2002);

// Combines camp item codes with two inventory codes, 2000 and 2007. Busy workers, 2009, arrive as
// `UnknownError`, whereas `UpgradeItemError` has a member for them.
ENUM(UpgradeCampItemError, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3, ClientGameConfigOutdated = 500,
     LevelMismatch = 2500, MaxLevelReached = 2501, RequirementsNotMet = 2502, MaxAmountReached = 2503, IdUnknown = 2504,
     NotEnoughResources = 2000, BlockedByRunningUpgrade = 2007);

ENUM(UpgradeItemError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, NotEnoughResources = 2000, AmountLessThanZero = 2001, ConfigidUnknown = 2002,
     InventoryBlockedByAllWorkersBusy = 2009, BlockedByRunningUpgrade = 2007, InvalidItem = 2002,
     MaxLevelReached = 2501, RequirementsNotMet = 2502, NotEnoughResourcesAndBlockedByRunningUpgrade = 2503);

ENUM(SellCampItemError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, CampItemIdUnknown = 2504, InvalidItem = 2504, Uprading = 2505);

// 2505 means `NotUpgrading` here but `Uprading` in `SellCampItemError`, so converting one into the
// other would reverse the meaning.
ENUM(CancelUpgradeItemError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, CampItemIdUnknown = 2504, InvalidItem = 2504, NotUpgrading = 2505);

// `RewardableOnly` is the backend's `InventoryItemNotBuyable`, 2005.
ENUM(PurchaseItemError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, NotEnoughResources = 2000, AmountLessThanZero = 2001, ConfigidUnknown = 2002,
     InvalidItem = 2002, RewardableOnly = 2005, RequirementsNotMet = 2502);

// Any `InvalidRequest`, 505, is read as `NotFinished` for this operation.
ENUM(IslandInteractionError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, NotFinished = 505);

ENUM(SelectHeroError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, InvalidHeroItem = 2401);

ENUM(RequestProfileError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, PlayerNotFound = 503, InvalidProfileId = 503);

// Only the codes common to all these enums; a more specific one, such as 503, becomes
// `UnknownError`.
ENUM(RequestAdminMessageError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500);

ENUM(ConsumeItemError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, NotEnoughResources = 2000, AmountLessThanZero = 2001, ConfigidUnknown = 2002,
     InvalidItem = 2002);

// Lacks 2001, which `ConsumeItemError` knows, so that code arrives as `UnknownError`.
ENUM(RevivePlayerError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, NotEnoughResources = 2000, ConfigidUnknown = 2002);

ENUM(QuickFinishItemError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, NotEnoughResources = 2000, AmountLessThanZero = 2001, ConfigidUnknown = 2002,
     InvalidItem = 2002);

ENUM(UseCompanionError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, CannotUseCompanion = 2403, InvalidProfileId = 503);

// 504 is `IslandNotFound` in `BackendErrorCode` and is read as `CompanionNotLocked` here.
ENUM(UnlockCompanionError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, CannotUseCompanion = 2403, PlayerBanned = 508, PlayerHijacked = 509,
     InvalidProfileId = 503, CompanionNotLocked = 504);

// `AlreadyAFriend`, 2806, has no member and arrives as `UnknownError`.
ENUM(FriendError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, FriendNotIvited = 2800, NotAFriend = 2801, FriendMaximiumExceeded = 2802,
     FriendRequestsMaximumExceeded = 2803, NoFriendInvite = 2804, PlayerBanned = 508, PlayerHijacked = 509,
     CannotBeFriendWithYourself = 2805, InvalidProfileId = 503);

// `InvalidName` is `InvalidCharacter`, 10009, one of the client-side conditions, while `TooLong`
// is the backend's `UsernameTooLong`, 2600.
ENUM(ChangePlayernameError, NoError = -1, UnknownError = 0, RequestBusy = 10000, ConnectionTimeout = 3,
     ClientGameConfigOutdated = 500, InvalidName = 10009, TooLong = 2600, NoFriendInvite = 2804, PlayerBanned = 508,
     PlayerHijacked = 509);

} // namespace Vantreel
