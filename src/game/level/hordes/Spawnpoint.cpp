/*
 * Prepares one inactive zombie at the start and hands it to the spawner on release. The zombie
 * bypasses the timelines: it is registered directly, so it counts among the living but belongs to
 * no entry.
 */
#include "game/level/hordes/Spawnpoint.h"

#include "framework/content/ContentManager.h"
#include "game/actors/zombie/Zombie.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/ZombieLane.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"

namespace Vantreel {

REFLECT(Spawnpoint, type) {
    type.FIELD(_ZombieConfig).FIELD(_RandomZombieList).FIELD(_AlwaysRun).FIELD(_LaneId);
}

void Spawnpoint::WhenStarted() {
    _CachedZombie = Spawner::InstantiateDisabledZombie(ContentManager::Load<ZombieConfig>(ChooseZombieType()), nullptr);
}

WeakAssetReference Spawnpoint::ChooseZombieType() {
    if (!_ZombieConfig.IsNullOrEmpty()) {
        return _ZombieConfig;
    }
    // An empty reference is replaced by the list's last one and the list shrinks, so the loop ends
    // even when all are empty. If the second of three is drawn and empty, the next draw is between
    // the other two.
    while (!_RandomZombieList.empty()) {
        WeakAssetReference& drawn = _RandomZombieList[_Random.Next(static_cast<int>(_RandomZombieList.size()))];
        if (!drawn.IsNullOrEmpty()) {
            return drawn;
        }
        drawn = _RandomZombieList.back();
        _RandomZombieList.pop_back();
    }
    return {};
}

void Spawnpoint::SpawnZombie() {
    const Ref<Spawner> spawner = GameMain::GetSpawner();
    const Ref<ZombieLane> lane = Spawner::GetLane(_LaneId - 1);
    if (!_CachedZombie || !spawner || !lane) {
        return;
    }
    // Emptying the cache makes later calls return above. A call without a spawner or lane leaves
    // it filled.
    const Ref<Zombie> zombie = std::exchange(_CachedZombie, nullptr);
    zombie->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
    zombie->SetLane(lane);
    zombie->AlwaysRun = _AlwaysRun;
    spawner->RegisterZombie(zombie);
    zombie->GetSceneObject().SetActive(true);
}

} // namespace Vantreel
