#pragma once

#include "engine/json/Json.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class Actor;

/// Gathers the statistics of one battle, and sends them as "BattleFinished" and, when enabled, one
/// "BattleActivation" per skill and recharge cycle. Main thread only.
class GameDataTracker {
public:
    /// `Zombie` is damage that the player's hero took; the others are damage dealt.
    ENUM(eActivationType, Player, Companion, Trap, Zombie);

    /// Written by the horde generator; no reset clears it.
    static inline float HordePowerLevel = 0.0f;

    /// Starts the record of a new fight. The samples of the last one stay until they are sent.
    static void ResetData();

    static void AddZombie(const std::string& configName);
    static void AddDamageToCycle(eActivationType type, Ref<Actor> actor, const std::string& skillName, int cycle,
                                 float damage, int actorHash);
    static void AddChargesToCycle(eActivationType type, Ref<Actor> actor, const std::string& skillName, int cycle,
                                  int charges, int actorHash);
    static void SetHeroLevel(int level);
    static void SetWeaponLevel(int level);
    static void AddRevive();
    /// Sets one key of the battle's event.
    static void Add(const std::string& key, Json value);
    static void AddUsedConsumable(const std::string& configName, int value);
    static void AddUsedTrap(const std::string& configName);
    static void SetCampPowerRating(int rating);
    static void SetRecommendedCampPowerRating(int rating);
    static void SetLoadoutPowerRating(int rating);
    static void SetRecommendedLoadoutPowerRating(int rating);
    static void SetOwnCampUnderAttack(bool isUnderAttack);
    /// Sends the record and then the samples, and empties the record. Without a mission nothing happens.
    static void SendGameData();
};

} // namespace Vantreel
