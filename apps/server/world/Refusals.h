#pragma once

#include "server/Messages.h"

namespace Server {

/// Why the rules refuse a request, in the numbers that the client knows.
ENUM(ECode, NotOwnProfile = 502, PlayerNotFound = 503, IslandNotFound = 504, InvalidRequest = 505,
     MustLeaveOldIsland = 506, RewardNotFound = 507, PlayerNotInactive = 511, AlreadyBooked = 513, Outdated = 514,

     AttackedByOtherPlayer = 1000, NotOnIsland = 1001, HordeNotFound = 1002, HordeNotAvailable = 1003,
     NotAttacking = 1005, AttackRequirementsNotMet = 1007, AlreadyParticipated = 1050, IslandIsLocked = 1100,
     NoFreeCampSlot = 1101, MissionNotFound = 1102,

     NotEnoughResources = 2000, AmountLessThanZero = 2001, UnknownItem = 2002, IllegalAmount = 2003, NotBuyable = 2005,
     ItemLocked = 2006, BlockedByRunningUpgrade = 2007, NoUpgradeActive = 2008, NotUpgradable = 2009,
     RequirementsNotMet = 2010, NotAffordable = 2012, NotEnoughGems = 2013,

     NoReservation = 2200, InvalidWeapon = 2401, TooManyConsumables = 2402, CannotUseCompanion = 2403,
     CompanionNotUsed = 2404,

     MaxBoostReached = 2501, TooManyCampItems = 2503, UnknownCampItem = 2504, PlaceOccupied = 2505, NameTooLong = 2600,

     AchievementNotFound = 2100, AchievementNotCollectible = 2101, UnknownProduct = 2702,

     FriendNotInvited = 2800, NotAFriend = 2801, TooManyFriends = 2802, TooManyFriendRequests = 2803,
     NoFriendInvite = 2804, FriendOfOneself = 2805, AlreadyAFriend = 2806, NoEmergencyCall = 2900,

     NotEnoughCards = 3000, UnknownBox = 3001, BoxNotYetOpen = 3002, BoxAlreadyOpening = 3004, BoxStillLocked = 3005,
     BonusBoxNotEarned = 3006, NoFreeWorker = 3007);

[[noreturn]] inline void Refuse(ECode code) {
    throw Refusal(HttpStatus::BadRequest, static_cast<int>(code), EnumName(code));
}

/// Refuses the request, and so undoes all that it did, unless the condition holds.
inline void Require(bool condition, ECode otherwise) {
    if (!condition) {
        Refuse(otherwise);
    }
}

/// The first element whose `key` is `value`, or null.
template <class List, class Key, class Value>
auto* FindBy(List& list, Key key, const Value& value) {
    const auto found = std::ranges::find(list, value, key);
    return found != list.end() ? &*found : nullptr;
}

/// The same for an element that a request has named.
template <class List, class Key, class Value>
auto& RequireBy(List& list, Key key, const Value& value, ECode otherwise) {
    auto* const found = FindBy(list, key, value);
    Require(found != nullptr, otherwise);
    return *found;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace Server
