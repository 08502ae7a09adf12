/*
 * Answers the questions about a zombie type that depend on more than its own data: the game mode
 * may replace its aggro tuning, and the player's profile tells whether the type is discovered.
 * Both are looked up anew on each call. Preloading also starts the loads of the icon and shield
 * effect.
 */
#include "game/actors/zombie/ZombieConfig.h"

#include "engine/rendering/Sprite.h"
#include "framework/content/ContentManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/session/GameMain.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

REFLECT(ZombieAggroConfig, type) {
    type.FIELD(AggroRange).FIELD(AggroLeaveOffset).FIELD(MaxLaneDistance).FIELD(MaxPlayerChasePathLength);
    type.FIELD(AttackProbability).FIELD(CombatDuration);
    type.FIELD(ConsiderAggroCount).FIELD(OnlyDirectReachable).FIELD(LineOfSight);
}

REFLECT(ZombieConfig, type) {
    type.FIELD(Icon).FIELD(NameAsset).FIELD(DescriptionAsset).FIELD(ShortDescription).FIELD(R2TModel);
    type.FIELD(IslandTapSound).FIELD(IslandDeathSound).FIELD(IslandScale);
    type.FIELD(IsElite).FIELD(Power).FIELD(Priority).FIELD(CampDamage);
    type.FIELD(_IgnoreZombieDiscovery).FIELD(ProsAndCons).FIELD(_AggroConfig);
    type.FIELD(HasShield).FIELD(ShieldArc).FIELD(ShieldNoHitAnimations).FIELD(ShieldIgnoreHeavyHit).FIELD(HitShieldVFX);
    type.FIELD(NotifyOnSpawn).FIELD(ConfigId);
}

Ref<ZombieAggroConfig> ZombieConfig::AggroConfig() const {
    const Ref<GameModeConfig> gameMode = GameMain::GameModeCfg();
    return gameMode && gameMode->AggroConfig ? gameMode->AggroConfig : _AggroConfig;
}

// Types that ignore discovery count as discovered even when the profile has no list; the others
// then count as undiscovered.
bool ZombieConfig::IsDiscovered() const {
    const auto& discovered = PlayerProfile::Client().DiscoveredZombieTypes;
    return _IgnoreZombieDiscovery || (discovered && std::ranges::find(*discovered, ConfigId) != discovered->end());
}

// Does nothing at all, not even save, for types that ignore discovery or without a list in the
// profile.
void ZombieConfig::DiscoverType(bool save) const {
    PlayerProfile& profile = PlayerProfile::Client();
    if (_IgnoreZombieDiscovery || !profile.DiscoveredZombieTypes) {
        return;
    }
    if (!IsDiscovered()) {
        profile.DiscoveredZombieTypes->push_back(ConfigId);
    }
    // Saves even if the type was known already, so a caller can record several types with false
    // and write them all with a last call.
    if (save) {
        profile.SaveConfirmedZombietypes();
    }
}

void ZombieConfig::OnPreload() {
    AgentConfig::OnPreload();
    if (!Icon.IsNullOrEmpty()) {
        ContentManager::LoadAsync<Sprite>(Icon);
    }
    if (!HitShieldVFX.IsNullOrEmpty()) {
        ContentManager::LoadAsync<SceneObject>(HitShieldVFX);
    }
}

} // namespace Vantreel
