/*
 * Keeps the kill counters of a level in the slots of LevelTrackingData, on one component that
 * Instance finds or creates. OnKill drops victims that are not zombies, raises the total, and then
 * raises the player's or the trap's share according to the components on the killer's object.
 */
#include "platform/telemetry/GameEventsTracker.h"

#include "game/actors/Actor.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/building/Trap.h"

namespace Vantreel {
namespace {

constexpr std::string_view ObjectName = "zzz_GameEventsTraker";
constexpr std::string_view ZombieType = "Zombie";

// A victim without a config or a type is no zombie; the order of the tests keeps either null from
// being followed.
bool IsZombie(const Actor& victim) {
    const Ref<ActorConfig> config = victim.Config();
    return config && config->Type && config->Type->Name() == ZombieType;
}

} // namespace

REFLECT(GameEventsTracker, type) {}

Ref<GameEventsTracker> GameEventsTracker::Instance() {
    if (!_Instance) {
        _Instance = FindObjectOfType<GameEventsTracker>();
    }
    if (!_Instance) {
        _Instance = SceneObject::Create(std::string(ObjectName))->AddComponent<GameEventsTracker>();
    }
    return _Instance;
}

void GameEventsTracker::OnKill(Ref<Actor> killer, Ref<Actor> victim) {
    if (!victim || !IsZombie(*victim)) {
        return;
    }
    Count(TrackingType::AllKilledZombies);
    // A kill without a killer shows only in the total: one each by hero, trap and nobody gives 3,
    // 1 and 1.
    if (killer && killer->GetSceneObject().GetComponent<Hero>()) {
        Count(TrackingType::AllKilledZombiesByPlayer);
    }
    if (killer && killer->GetSceneObject().GetComponent<Trap>()) {
        Count(TrackingType::AllKilledZombiesByTrap);
    }
}

void GameEventsTracker::Count(TrackingType type) {
    const int slot = ToInt(type);
    LevelTrackingData.Set(slot, LevelTrackingData[slot] + 1);
}

} // namespace Vantreel
