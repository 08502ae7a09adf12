/*
 * Runs a zombie from creation to death on top of what the base agent does. Creation fills the AI
 * manager from the config, and spawning then initializes those behaviours, raises the shield and
 * draws the zombie's patience. Every update turns the flag set by `RileUp` into a timer that ends
 * in a rage animation, and that animation's state is what blocks moving and skills. Incoming hits
 * pass the shield listener, which may replace their base damage, while damage and death are
 * reported to the hero, the skill used and the kill signal.
 */
#include "game/actors/zombie/Zombie.h"

#include "app/config/GlobalHashStrings.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/rendering/Sprite.h"
#include "framework/core/Dbg.h"
#include "framework/signals/Signal.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/ai/AIConfig.h"
#include "game/level/ZombieLane.h"
#include "game/operations/DamageConfig.h"
#include "game/operations/spawning/Projectile.h"
#include "game/skills/Skill.h"
#include "metagame/island/Island.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

REFLECT(Zombie, type) {
    type.FIELD(AlwaysRun).FIELD(IsHiddenOnMinimap);
}

namespace {

constexpr float CrossFadeSeconds = 0.2f;
/// A zombie's patience, in seconds, is the square of a draw between these.
constexpr float MinPatienceRoot = 1.0f;
constexpr float MaxPatienceRoot = 4.0f;
/// How fast it calms down, compared to how fast it is riled.
constexpr float CalmDownRate = 0.3f;

} // namespace

Ref<ZombieConfig> Zombie::GetZombieConfig() const {
    return Config().As<ZombieConfig>();
}

Ref<Sprite> Zombie::Icon() const {
    return GetZombieConfig()->Icon.Load<Sprite>();
}

// May come before there is a movement component; `OnSpawn` then passes the stored lane on. Without
// a lane the level goal is cleared too.
void Zombie::SetLane(Ref<ZombieLane> lane) {
    _Lane = lane;
    _LevelGoalPos = lane ? std::optional(lane->EndPoint) : std::nullopt;
    if (lane && Movement) {
        Movement->SetLane(lane);
    }
}

// The animation state is the only record of the rage, so it ends when the animator leaves that
// state.
bool Zombie::IsRiledUp() const {
    return IsPlaying(GlobalHashStrings::State_Rile_01Hash);
}

// Only adds the behaviours; they are initialized in `OnSpawn`, which relies on this having run
// first.
void Zombie::WhenCreated() {
    Agent::WhenCreated();
    if (const Ref<ZombieConfig> config = GetZombieConfig(); config && config->AI && !DontLoadAIConfig) {
        config->AI->AddToManager(*_AIManager);
    }
}

void Zombie::OnSpawn() {
    Agent::OnSpawn();
    const ZombieConfig& config = *GetZombieConfig();
    if (!config.AI) {
        Dbg::Error(this, "No Behaviour Configured");
    }

    SetAnimationVariation();
    if (_AnimatorWrapper) {
        _AnimatorWrapper->DefaultCrossFadeLength = CrossFadeSeconds;
    }
    _AIManager->InitializeBehaviours();
    if (config.HasShield) {
        RaiseShield();
    }
    // Squaring turns the draw from 1 to 4 into 1 to 16 seconds and favours short tempers: a
    // middling draw of 2.5 gives 6.25 seconds, not 8.5.
    _RileUpDuration = Math::Square(ZSystemRandomExtension::Range(_Random, MinPatienceRoot, MaxPatienceRoot));
    if (_Lane && Movement) {
        Movement->SetLane(_Lane);
    }

    // The item serves only to carry the level, which is read from the island at the moment of
    // spawning.
    const auto levelHolder = MakeShared<InventoryItem>();
    levelHolder->Level = Island::Client().ZombieLevel();
    SetLevel(levelHolder);
}

void Zombie::UpdateInternal() {
    Agent::UpdateInternal();
    const Ref<Hero> player = Hero::Player();
    if (!player) {
        return;
    }

    // While the rage plays, the timer stands still and the zombie is stopped at each update, with
    // the hero's position passed along.
    if (IsRiledUp()) {
        StopMovement(player->Position(), true);
    } else if (std::exchange(_RileUp, false)) {
        _RileUpTime += Time::DeltaTime();
        if (_RileUpTime > _RileUpDuration) {
            _RileUpTime = 0.0f;
            PlayAnimation(AnimationArgs(GlobalHashStrings::State_Rile_01Hash));
        }
    } else {
        // Calming down is slower than getting riled: 3 seconds of anger take 10 seconds to fade.
        // Short breaks therefore do not reset it.
        _RileUpTime = std::max(0.0f, _RileUpTime - CalmDownRate * Time::DeltaTime());
    }
}

// The check keeps a zombie that spawns again from subscribing twice.
void Zombie::RaiseShield() {
    const TakeDamagePreprocessDel::Listener shield{this, &Zombie::ApplyShield};
    if (!OnTakeDamagePreprocess.Contains(shield)) {
        OnTakeDamagePreprocess += shield;
    }
}

// Default and electric damage pass the shield, as does any hit without an attacker or on a zombie
// that is knocked down.
bool Zombie::ShieldBlocks(Ref<Actor> attacker, DamageType damageType) const {
    if (!attacker || damageType == DamageType::Default || damageType == DamageType::Electricity || IsKnockedDown()) {
        return false;
    }
    // Height is dropped from both directions, so an attacker above or below is judged by its
    // bearing alone. With a `ShieldArc` of 0.5 the shield covers 60 degrees to either side.
    const Vector3 toAttacker = (attacker->Position() - Position()).WithY(0.0f).Normalized();
    const Vector3 facing = GetTransform().Forward().WithY(0.0f).Normalized();
    return Vector3::Dot(toAttacker, facing) > GetZombieConfig()->ShieldArc;
}

// Starts from a cleared result, so a hit that is not blocked keeps its normal damage. For a
// blocked one, an amount of 40 at a resistance of 0.75 leaves 10; at a resistance of 1 nothing is
// left and the hit is ignored completely.
void Zombie::ApplyShield(DamageConfig& damage, const OperationContext& context, DamageType damageType,
                         TakeDamagePreprocessResult& result) {
    result = {};
    if (!ShieldBlocks(context.LastSelf(), damageType)) {
        return;
    }

    const ZombieConfig& config = *GetZombieConfig();
    const float resistance = GetBuffedValue(EBuffableValue::ShieldDamageResistance);
    result.ReplaceBaseDamage = true;
    result.BaseDamage = damage.Amount.Single(context.BoostLevel()) * (1.0f - resistance);
    result.IgnoreCompletely = result.BaseDamage <= 0.0f;
    result.NoAnimations = config.ShieldNoHitAnimations;
    result.IgnoreHeavyHit = config.ShieldIgnoreHeavyHit;

    EffectHandle sparks;
    PlayVFX(sparks, config.HitShieldVFX);
    if (const Ref<Projectile> projectile = context.LastSelf().As<Projectile>()) {
        projectile->OnHitZombieShield();
    }
}

void Zombie::OnTakeDamage(const DamagedArgs& args) {
    Agent::OnTakeDamage(args);
    const OperationContext& context = args.OpContext;
    if (const Ref<Actor> originator = args.GetOriginatorActor()) {
        if (const Ref<Hero> player = Hero::Player(); player && originator->IsPlayer()) {
            player->HasDamagedZombie = true;
        }
        // Credited for any originator, not just the player; the recharge cycle tells the skill
        // which use of it the damage belongs to.
        if (context.UsedSkill) {
            context.UsedSkill->RegisterDoneDamage(args.HealthChange, context.RechargeCycle);
        }
    }
    // Stands outside the originator check, so a stomp gets the zombie up even when nobody can be
    // named as its source.
    if (const SkillTag tag = context.SkillTag(); tag == SkillTag::Stomp || tag == SkillTag::RangedStomp) {
        StandupIfKnockedDown();
    }
}

// The signal goes out after the base class has handled the death. Killer and skill may each be
// empty.
void Zombie::Die(const DamagedArgs& args, Ref<Actor> originator) {
    Agent::Die(args, originator);
    const Shared<Skill>& skill = args.OpContext.UsedSkill;
    Signal<>::Fire(ZombieKillsEvent{
        .KillerActorConfig = originator ? originator->Config() : nullptr,
        .DamageType = args.DamageType,
        .SkillConfig = skill ? skill->Config : nullptr,
    });
}

// An empty effect list means an unchanged factor of 1, and the list is not searched then.
float Zombie::GetDMRFactor() const {
    const MetaGameGlobalConfig& config = *MetaGameGlobalConfig::Instance();
    if (config.DMREffectList.empty()) {
        return 1.0f;
    }
    const int rate = Math::SaturateToInt(PlayerProfile::Client().PlayerDifficultyMatchingRate());
    return config.GetDMREffect(rate).PlayerDamageFactor;
}

} // namespace Vantreel
