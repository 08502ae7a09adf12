/*
 * Counts kills near the hero in two separate sprees, elite and normal, and plays a screen effect
 * when one reaches its randomly drawn length. The last kill of a fight has an effect of its own.
 * One effect handle is shared by all of them and also holds back further counting.
 */
#include "game/actors/zombie/ZombieKillEffectManager.h"

#include "app/config/GlobalConfig.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/EffectParameterCollection.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

REFLECT(ZombieKillEffectManager, type) {
    type.FIELD(EffectLastKill).FIELD(EffectZombieKill);
    type.FIELD(MinCountEliteZombieKill).FIELD(MaxCountEliteZombieKill);
    type.FIELD(MinCountNormalZombieKill).FIELD(MaxCountNormalZombieKill).FIELD(MaxRange);
}

namespace {

/// The dying zombie is still counted among the living.
bool IsLastZombieDying() {
    const Ref<Spawner> spawner = GameMain::GetSpawner();
    return spawner && !spawner->Paused() && spawner->AllTimeslinesHaveEnded() && spawner->LivingZombieCount() <= 1;
}

} // namespace

void ZombieKillEffectManager::Spree::Restart(int minKills, int maxKills) {
    static Random random;
    Kills = 0;
    // The upper bound of `Next` is exclusive, hence the added 1: limits of 8 and 12 draw from 8 to
    // 12.
    Target = random.Next(minKills, maxKills + 1);
}

// The result is kept in a static and looked up again only once that tests empty. The scene goes
// first, so the template is loaded only when the scene has none.
Ref<ZombieKillEffectManager> ZombieKillEffectManager::Instance() {
    if (!_Instance) {
        _Instance = FindObjectOfType<ZombieKillEffectManager>();
    }
    if (!_Instance) {
        _Instance = GlobalConfig::Instance()->ZombieKillEffect.Load<ZombieKillEffectManager>();
    }
    return _Instance;
}

void ZombieKillEffectManager::CheckZombieKillEffect(const ZombieConfig& zombieConfig, Actor& zombie) {
    // Two targets of 0 mean that no spree has been drawn yet. Without this the first kill would
    // complete one at once, as 1 >= 0.
    if (_EliteSpree.Target == 0 && _NormalSpree.Target == 0) {
        _NormalSpree.Restart(MinCountNormalZombieKill, MaxCountNormalZombieKill);
        _EliteSpree.Restart(MinCountEliteZombieKill, MaxCountEliteZombieKill);
    }
    // While the handle is set, kills are dropped rather than saved up for later.
    if (_EffectHandle || !zombie.IsInRange(Hero::Player(), static_cast<float>(MaxRange), true)) {
        return;
    }
    if (EffectLastKill && IsLastZombieDying()) {
        PlayEffect(EffectLastKill);
    }
    if (!EffectZombieKill) {
        return;
    }

    // Only the spree that is completed starts over; the other keeps its count.
    ++(zombieConfig.IsElite ? _EliteSpree : _NormalSpree).Kills;
    if (_EliteSpree.IsComplete()) {
        _EliteSpree.Restart(MinCountEliteZombieKill, MaxCountEliteZombieKill);
        PlayEffect(EffectZombieKill);
    } else if (_NormalSpree.IsComplete()) {
        _NormalSpree.Restart(MinCountNormalZombieKill, MaxCountNormalZombieKill);
        PlayEffect(EffectZombieKill);
    }
}

// The effect appears at the manager's own transform, and the hero reaches it only as a parameter.
void ZombieKillEffectManager::PlayEffect(Ref<SceneObject> effect) {
    _EffectHandle = EffectManager::CreateInstance(effect, GetTransform().Position(), GetTransform().Rotation());
    EffectParameterCollection parameters;
    parameters.SetObject(EffectParameterNames::SelfActor, Hero::Player());
    _EffectHandle.Play(parameters);
}

} // namespace Vantreel
