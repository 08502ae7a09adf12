#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

// clang-format off
/// Why the game server, or a check on the client, refuses something. The member names are the keys of the localised
/// titles and messages, misspellings included.
ENUM(BackendErrorCode,
    // General
    NoError = -1,
    UnknownError = 0,
    AuthenticationFailed = 1,
    NotAuthorized = 2,
    ConnectionTimeout = 3,
    SocketException = 4,
    ConnectionLost = 5,

    // Requests and accounts
    ClientGameConfigOutdated = 500,
    GamedataAssetUnknown = 501,
    OperationOnlyAllowedForOwnPlayerprofile = 502,
    PlayerNotFound = 503,
    IslandNotFound = 504,
    InvalidRequest = 505,
    PlayerMustLeaveOldIsland = 506,
    RewardNotFound = 507,
    PlayerBanned = 508,
    PlayerHijacked = 509,
    PlayerAlreadyLoggedIn = 510,
    PlayerNotInactive = 511,
    FeatureNotEnabled = 512,
    AlreadyBooked = 513,
    ProbablyOutdatedRequest = 514,

    // Hordes, islands and missions
    HordeAttackedByOtherPlayer = 1000,
    IslandPlayerNotFound = 1001,
    HordeNotFound = 1002,
    HordeNotAvailable = 1003,
    HordeCantLureWhenRaided = 1004,
    HordeNotAttackingThisPlayer = 1005,
    HordeAlreadyFinished = 1006,
    HordeAttackRequirementsNotMet = 1007,
    EventHordeAlreadyParticipated = 1050,
    IslandIsLocked = 1100,
    IslandNoFreeCampSlot = 1101,
    MissionNotFound = 1102,
    FoodRefillAlreadyUsed = 1103,

    // Inventory
    InventoryNotEnoughResources = 2000,
    InventoryAmountLessThanZero = 2001,
    InventoryConfigidUnknown = 2002,
    InventoryIllegalAmount = 2003,
    InventoryNotOwned = 2004,
    InventoryItemNotBuyable = 2005,
    InventoryItemLocked = 2006,
    InventoryBlockedByRunningUpgrade = 2007,
    InventoryNoUpgradeActive = 2008,
    InventoryBlockedByAllWorkersBusy = 2009,
    InventoryItemNotUpgradable = 2009,
    InventoryItemUpgradeNotAvailable = 2010,
    InventoryItemLevelMismatch = 2011,
    NotAffordable = 2012,
    InventoryItemNotEnoughPremiumCurrency = 2013,

    // Achievements
    AchievementNotFound = 2100,
    AchievementNotCollectible = 2101,
    AchievementProgressConflict = 2102,

    // Matchmaking and horde limits
    MatchmakingNoReservation = 2200,
    HordesMaxBossesExceeded = 2300,
    HordesMaxReached = 2301,

    // Heroes and companions
    HeroConfigAlreadyExist = 2400,
    HeroInvalidWeaponForHero = 2401,
    HeroTooManyConsumables = 2402,
    CannotUseCompanion = 2403,
    CompanionNotUsed = 2404,

    // Camp items
    CampItemLevelMismatch = 2500,
    CampItemMaxLevelReached = 2501,
    CampItemRequirementsNotMet = 2502,
    CampItemMaxAmountReached = 2503,
    CampItemIdUnknown = 2504,
    CampItemPlaceOccupied = 2505,

    // Player name
    UsernameTooLong = 2600,

    // Shop and offers
    IapProductNotFound = 2702,
    OfferProductNotFound = 2703,
    OfferProductNoRequirements = 2704,

    // Friends
    FriendNotIvited = 2800,
    NotAFriend = 2801,
    FriendMaximiumExceeded = 2802,
    FriendRequestsMaximumExceeded = 2803,
    NoFriendInvite = 2804,
    CannotBeFriendWithYourself = 2805,
    AlreadyAFriend = 2806,

    // Emergency calls
    EmergencyCallSpawningFailed = 2900,

    // Gacha cards and boxes
    GachaNotEnoughCards = 3000,
    GachaBoxDoesNotExist = 3001,
    GachaBoxNotYetOpened = 3002,
    GachaBoxStarterBoxMisconfigured = 3003,
    GachaBoxAlreadyOpen = 3004,
    GachaBoxUnlockNotStartedNotEnoughCards = 3005,
    BonusBoxRequirementsNotMet = 3006,
    GachaBoxNoFreeWorker = 3007,

    // Client-side conditions
    RequestBusy = 10000,
    ProxyNotFound = 10001,
    ProductCurrentlyNotAvailable = 10004,
    ProductPurchasePending = 10006,
    UserCancelled = 10007,
    InvalidCharacter = 10009);
// clang-format on

} // namespace Vantreel
