#pragma once

#include "framework/content/AssetEnum.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/content/WeakObjectReference.h"
#include "framework/types/ValueArray.h"
#include "game/actors/ActorTokens.h"
#include "game/actors/BuffTypes.h"
#include "game/actors/CallbackList.h"
#include "game/actors/DamagedArgs.h"
#include "game/operations/FilterValues.h"
#include "game/skills/SkillSpawnedArgs.h"
#include "game/skills/SkillTypes.h"
#include "metagame/items/ItemTypes.h"

namespace Engine {
class CapsuleCollider;
class Material;
class Renderer;
struct Shader;
} // namespace Engine

namespace Vantreel {

class ActorButton;
class ActorButtonConfig;
class ActorConfig;
class ActorTypeAsset;
class Agent;
class AnimatorWrapper;
class AttachmentPoint;
class AttachmentPointProvider;
class AudioCueConfig;
class BaseGameItem;
class Buff;
class BuffCategoryConfig;
class BuffConfig;
class ConfigWithVerticalProgression;
class ConsumableConfig;
class Skill;
class SkillConfig;
class SoundHandle;
class SoundParameter;
class TokenCategoryConfig;
class WeaponConfig;
class WorldHealthBar;
struct AnimationArgs;
struct AnimationsProperty;
struct SkillExecuteArgs;

/// An actor's life, in order. A pooled actor goes from `Expired` back to `Spawning`.
ENUM(EActorState, Prespawn, Spawning, Spawned, Despawning, Despawned, Expired);

/// The root of everything that takes part in a fight: it has health, skills and buffs, spawns and despawns.
///
/// In each frame all actors are pre-updated, then the queued operations are applied, then the actors are updated.
/// Buffed values, outline and tint last for one frame, and hold only while their sources repeat them.
/// An override of a hook calls the base hook.
class Actor : public SceneBehaviour {
    REFLECTED(Actor, SceneBehaviour);

public:
    /// The door through which a `Skill` reports to the actors that it concerns.
    struct SkillInterface {
        static bool CanExecuteSkill(Actor& actor, Skill& skill) { return actor.CanExecuteSkill(skill); }
        static void OnExecuteSkill(Actor& actor, Skill& skill) { actor.OnExecuteSkill(skill); }
        static void OnExecutedSkill(Actor& actor, Skill& skill, bool wasInterrupted, bool fromOnDestroy) {
            actor.OnExecutedSkill(skill, wasInterrupted, fromOnDestroy);
        }
        static void OnSkillExecutesAndAimsAtThis(Actor& actor, Skill& skill, const SkillExecuteArgs& executeArgs) {
            actor.OnSkillExecutesAndAimsAtThis(skill, executeArgs);
        }
        /// The skill has left its rest (see `Skill::IsResting`) and is updated again from the next update on.
        static void OnSkillWakes(Actor& actor, const Skill& skill) { actor.WakeSkill(skill); }
    };

    /// How the listeners of `OnTakeDamagePreprocess` change a hit. They all write into the same record.
    struct TakeDamagePreprocessResult {
        bool IgnoreCompletely = false;
        bool ReplaceBaseDamage = false;
        float BaseDamage = 0.0f;
        bool NoAnimations = false;
        bool IgnoreHeavyHit = false;
    };

    using TakeDamagePreprocessDel =
        Delegate<void(DamageConfig&, const OperationContext&, DamageType, TakeDamagePreprocessResult&)>;

    /// A despawned actor stays for this long, so that the operations that it has queued can still land.
    static constexpr int FramesUntilExpiry = 30;

    /// The enabled actors in the order of enabling, without the agents that have died.
    static inline std::vector<Ref<Actor>> ActiveActors;
    /// The actor that the user controls.
    static inline Ref<Actor> Player;

protected:
    // What the actors around this one read of it many times a frame (whether it still lives, its radius through its
    // config) comes first, in one line of the cache beside the object that it belongs to.
    mutable Ref<ActorConfig> _Config;
    int _RemainingRevives = 0;

private:
    EActorState _ActorState = EActorState::Prespawn;
    float _Health = 0.0f;

public:
    WeakAssetReference ConfigReference;
    bool ShowDebug = false;
    Ref<AttachmentPointProvider> AttachmentPoints;
    FilterValues FilterFlags;
    /// Applied at the spawn, before the config's permanent buffs.
    std::vector<Ref<BuffConfig>> SpawnWithBuffs;
    /// 0.5 gives half as much health again.
    float MaxHealthBonusFactor = 0.0f;
    /// Free for whoever spawns the actor.
    Ref<Object> SpawnUserdata;

    CallbackList<const DamagedArgs&> DamagedCBs;
    /// First and last in the death sequence.
    CallbackList<const DamagedArgs&> DyingCBs;
    CallbackList<const DamagedArgs&> DiedCBs;
    CallbackList<Actor&> DespawnedCBs;
    CallbackList<const DamagedArgs&> ComaCBs;
    /// With the health that was really gained.
    CallbackList<float> HealedCBs;
    CallbackList<const DamagedArgs&> DamagedOtherAsOriginatorCBs;
    CallbackList<const DamagedArgs&> KilledOtherAsOriginatorCBs;
    CallbackList<Skill&, const SkillExecuteArgs&> SkillExecutesAndAimsAtThisCBs;
    /// Buffs listen to it, but a stun does not raise it.
    Delegate<void()> StunnedCB;

    // Identity

    /// Loaded on first use.
    Ref<ActorConfig> Config() const;
    /// In place of `ConfigReference`, before the first spawn.
    void SetConfig(Ref<ActorConfig> config) { _Config = config; }
    AssetEnum<ActorTypeAsset>::Value Type() const { return _Type; }
    bool IsPlayer() const { return _IsPlayer; }
    virtual bool IsCamp() const { return false; }
    virtual bool IsZombie() const { return false; }

    /// Its place in `ObjectRegistry<Actor>`, from the spawn until it has despawned.
    ObjectHandle<Actor> Handle() const { return _Handle; }
    WeakObjectReference<Actor> WeakReference() { return {_Handle, this}; }

    /// The item level, counted from 0.
    int Level() const { return _Level; }
    int BoostLevel() const { return _BoostLevel; }
    ERarityType Rarity() const { return _Rarity; }
    /// Both fill the health and pass the level on to the permanent skills.
    void SetLevel(const Shared<BaseGameItem>& item);
    void SetCompanionLevel(int heroLevel, Ref<WeaponConfig> weaponConfig, int weaponLevel);

    std::string ToString() const override;
    static std::string ToString(Ref<Actor> actor);

    // Life cycle

    /// From any state. An actor that nobody has spawned does it by itself before its first frame.
    void Spawn(std::optional<SkillSpawnedArgs> args = std::nullopt);
    /// Only a spawned actor despawns. `instantly` leaves out its despawn skill.
    void Despawn(bool instantly) { DespawnInt(instantly, false); }
    /// Gives a despawned actor back to its pool, or destroys it.
    void Expire();
    void Preload();
    void PreUpdate();

    EActorState ActorState() const { return _ActorState; }
    bool IsPrespawn() const { return _ActorState == EActorState::Prespawn; }
    bool IsSpawning() const { return _ActorState == EActorState::Spawning; }
    bool IsSpawned() const { return _ActorState == EActorState::Spawned; }
    bool IsDespawning() const { return _ActorState == EActorState::Despawning; }
    bool IsDespawned() const { return _ActorState == EActorState::Despawned; }
    bool IsExpired() const { return _ActorState == EActorState::Expired; }

    const std::optional<SkillSpawnedArgs>& GetSkillSpawnedArgs() const { return _SkillSpawnedArgs; }
    bool WasSpawnedBySkill() const { return _SkillSpawnedArgs.has_value(); }
    virtual bool IsPooled() const { return _SkillSpawnedArgs && _SkillSpawnedArgs->IsPooled; }
    /// In game time. Both are minus infinity until the spawn has completed.
    float SpawnedTime() const { return _SpawnedTime; }
    float Age() const;
    /// Infinite unless the skill that spawned the actor has set one.
    float Lifetime() const;

    void OnGameStateStartFadeOut() { SetIsHealthbarEnabled(false); }
    void OnGameStateBecomeInactive() { SetIsHealthbarEnabled(false); }
    void OnGameStateBecomeActive() { SetIsHealthbarEnabled(true); }

    // Place

    Vector3 Position() const { return GetTransform().Position(); }
    void SetPosition(Vector3 position) { GetTransform().SetPosition(position); }
    Quaternion Rotation() const { return GetTransform().Rotation(); }
    void SetRotation(Quaternion rotation) { GetTransform().SetRotation(rotation); }
    float Radius() const;
    float Height() const;
    Ref<CapsuleCollider> GetCollider() const { return _Collider; }
    Ref<AttachmentPoint> FindAttachmentPoint(HashString attachmentPointName) const;
    Vector3 EditorIconPosition() const;

    /// Never negative, and 0 when an actor is missing.
    static float Distance(Ref<const Actor> sourceActor, Vector3 targetPos, bool subtractRadius);
    static float Distance(Ref<const Actor> sourceActor, Ref<const Actor> targetActor, bool subtractRadius);
    float Distance(Vector3 targetPos, bool subtractRadius) const;
    float Distance(Ref<const Actor> targetActor, bool subtractRadius) const;
    bool IsInRange(Vector3 targetPos, float range, bool subtractRadius) const;
    bool IsInRange(Ref<const Actor> targetActor, float range, bool subtractRadius) const;
    bool IsInsideCollider(LayerMask layer) const;

    // Health

    float Health() const { return _Health; }
    float MaxHealth() const;
    /// The largest float when there is no maximum to divide by.
    float NormalizedHealth() const;
    /// Hits stop at that share of the present maximum, also after a new spawn.
    void SetMinHealth(int percent);

    bool IsIndestructible() const;
    bool InstantKillImmumity() const;
    /// Out of health and revives, despawned, or on an inactive object.
    bool IsDead() const;
    bool IsAlive() const { return !IsDead(); }
    /// Asks the cache for what `IsDead` and `Radius` read of this actor, for a caller about to check many in turn.
    void PrefetchLife() const {
        // The end of the component, with its object's activity, lies just before the config.
        __builtin_prefetch(reinterpret_cast<const char*>(&_Config) - sizeof(Ref<ActorConfig>));
        __builtin_prefetch(&_Health);
    }
    /// Out of health, but with a revive left.
    bool IsComa() const;
    bool InCombat() const;

    /// Does nothing to an actor that is dead, in coma or indestructible.
    void TakeDamage(DamageConfig& damageConfig, const OperationContext& opContext);
    /// Ignores revives; the actor counts as its own killer.
    void InstantDie(const DamagedArgs& args);
    /// Also revives an actor in coma.
    void Heal(float amount);

    /// Fractions, which may be negative. Both throw `ArgumentError` for an unknown type.
    float GetDamageTypeBonus(DamageType damageType) const;
    float GetDamageTypeResistance(DamageType damageType) const;

    /// What an overkill of this actor has stored for a later hit.
    float OverflowDamage() const { return _OverflowDamage; }
    void SetOverflowDamage(float damage) { _OverflowDamage = damage; }

    // Condition

    /// Neither looks at the config's stun immunity.
    bool IsStunned() const;
    bool IsFrozen() const;
    bool IsKnockedDown() const { return _IsKnockedDown; }
    void SetIsKnockedDown(bool isKnockedDown) { _IsKnockedDown = isKnockedDown; }
    bool HasAggro() const { return _HasAggro; }
    void SetHasAggro(bool hasAggro) { _HasAggro = hasAggro; }
    /// Lets the killing hit choose an agent's death skill.
    bool IsDeathTagEnabled() const { return _IsDeathTagEnabled; }
    void SetIsDeathTagEnabled(bool enabled) { _IsDeathTagEnabled = enabled; }

    /// Metres per second, with this frame's buffs.
    float WalkSpeed() const;
    float RunSpeed() const;
    float GetFinalSpeed(float baseSpeed) const;

    float Stamina() const { return _Stamina; }
    /// Bounded only by the maximum.
    void SetStamina(float stamina);
    float StaminaMax() const;
    /// The player hero pays for every skill, whoever runs it. Without one, everything is affordable and nothing paid.
    static bool CanConsumePlayerStamina(float amount);
    static bool ConsumePlayerStamina(float amount);

    int MaxCarryWeight() const;
    bool CanCarryMoreWeight() const;

    virtual void OnJump() {}
    virtual void OnThrow() {}

    // Skills

    const std::vector<Shared<Skill>>& GetSkills() const { return _Skills; }
    Shared<Skill> GetAnySkill() const;
    /// `SkillTag::None` finds nothing.
    Shared<Skill> FindSkill(SkillTag tag) const;
    /// The skill, other than an instant one, that is executing.
    Shared<Skill> ActiveSkill() const { return _ActiveSkill; }
    Shared<Skill> SkillFinishedLastFrame() const { return _SkillFinishedLastFrame; }

    /// Empty when there is no config or its tag is taken. The short forms use the actor's own config and level.
    Shared<Skill> TryAddSkill(Ref<SkillConfig> config, Ref<ConfigWithVerticalProgression> progressionConfig, int level);
    Shared<Skill> TryAddSkill(Ref<SkillConfig> config);
    Shared<Skill> AddOrReplaceSkill(Ref<SkillConfig> skillConfig, Ref<ConfigWithVerticalProgression> progressionConfig,
                                    int level);
    Shared<Skill> AddOrReplaceSkill(Ref<SkillConfig> skillConfig);
    Shared<Skill> AddOrReplaceSkill(Ref<ConsumableConfig> config, int level);
    void AddOrReplaceSkill(Ref<WeaponConfig> config, int level);
    void AddOrReplaceSkill(Ref<ActorConfig> config);
    /// Ends the skill first.
    bool RemoveSkill(Shared<Skill> skill);

    bool CanInterruptActiveSkill(ESkillInterruptFlags reason, bool defaultReturn) const;
    bool InterruptActiveSkill(ESkillInterruptFlags reason, bool instantRecharge);
    void InterruptSkills(ESkillInterruptFlags reason, bool instantRecharge);

    // Buffs

    /// `context` runs on this actor.
    void AddBuff_FromBuffConfig(BuffConfig& buffConfig, const OperationContext& context);
    /// These three also see the completed buffs that the next update will drop.
    Shared<Buff> FindBuff(Ref<BuffCategoryConfig> category) const;
    Shared<Buff> FindBuff(Ref<BuffConfig> buffConfig) const;
    struct BuffStacks {
        int Count = 0;
        /// The largest limit among them.
        int MaxStacks = 0;
    };
    BuffStacks CountBuffStacks(Ref<BuffCategoryConfig> category) const;
    /// A duration of 0 or less ends them.
    void CancelOrSuppressBuffsOfCategory(Ref<BuffCategoryConfig> category, float duration, bool oneStack);

    void IncreaseBuffedValue(EBuffableValue buffableValue, float value) {
        _BuffedValues[ToInt(buffableValue)] += value;
    }
    float GetBuffedValue(EBuffableValue type) const { return _BuffedValues[ToInt(type)]; }

    // Tokens limit how many attackers engage this actor at once. A category that nobody asks for lapses.

    /// True when the user holds a token afterwards. A size of 0 or less is no limit.
    bool GetToken(Agent& user, HashString tokenCategoryName, int categorySize, bool highPrio);
    bool GetToken(Agent& user, const TokenCategoryConfig& tokenCategoryConfig, bool highPrio);
    /// Counts only the holders of that priority.
    bool HasFreeToken(HashString tokenCategoryName, int maxTokens, bool highPrio) const;
    void ReleaseToken(const Actor& user, HashString tokenCategoryName);
    void RenewTokenCategory(HashString tokenCategoryName);
    /// Makes room for `count` categories of `holders` tokens each before the first is asked for, so that the first
    /// attack on this actor allocates nothing.
    void ReserveTokenCategories(int count, int holders);

    // Filters

    /// The actor remembers the eight tags that it was stamped with last.
    void AddHitTag(HitTag hitTag);
    bool HasHitTag(HitTag hitTag) const { return FindHitTagIndex(hitTag).has_value(); }

    virtual bool FilterFlagPasses(AssetEnum<ScriptedFilter>::Value assetFlag, const OperationContext& opContext) const;
    bool FilterFlagPasses(AssetEnum<ScriptedFilter>::Value assetFlag) const;
    virtual bool IsBoosted() const { return true; }
    /// The camp has another number of boosted items than when this was first asked in this run.
    static bool IsBoostAmountChanged();

    // Animation. Without an animator, nothing plays.

    Ref<AnimatorWrapper> GetAnimatorWrapper() const { return _AnimatorWrapper; }
    virtual bool PlayAnimation(const AnimationArgs& args);
    float AnimationSpeed() const;
    void SetAnimationSpeed(float speed);
    HashString CurrentAnimation() const;
    bool IsInAnimationTransition() const;
    bool CanBlendIntoAnimation(HashString targetStateName, int layer = 0) const;
    bool IsPlaying(HashString animation) const;
    bool IsPlaying(const AnimationsProperty& animProperty) const;

    // Appearance

    bool IsVisible() const;
    void SetIsVisible(bool visible);
    /// Skills can find its collider.
    bool IsTargetable() const;
    void SetIsTargetable(bool targetable);
    bool IsHealthbarEnabled() const;
    /// A dead actor's bar stays hidden.
    void SetIsHealthbarEnabled(bool enabled);

    /// Both hold for this frame. Grey is the neutral tint.
    void EnableOutline(bool value, Color color);
    void SetTintMultiply2(Vector4 color) { _Color = color; }
    /// Does nothing once the actor is dead.
    void EnableFreezeShader(bool enable);
    /// Makes the renderers below `object` follow the actor's visibility.
    void AddRenderers(const SceneObject& object);

    /// The button goes when the actor despawns. Empty when its config names no skill.
    Ref<ActorButton> CreateButton(ActorButtonConfig& buttonConfig);

    /// Tells the sound system which skin is playing; optional.
    Ref<SoundParameter> AudioIdentifier() const;
    /// A loop follows the actor.
    bool PlaySound(SoundHandle& sound, Ref<AudioCueConfig> audioCue);
    bool PlaySound(Ref<AudioCueConfig> audioCue);

protected:
    using BuffedValues = ValueArray<float, ToInt(EBuffableValue::Count)>;

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenLateUpdated() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    /// Once per object: at creation or, when the config comes later, in the first spawn.
    virtual void OnFirstSpawn();
    virtual void OnPreload() {}
    virtual void OnInitAttachmentPoints() {}
    /// Before and after the spawn skill.
    virtual void OnSpawn();
    virtual void OnSpawned();
    /// Before and after the despawn skill.
    virtual void OnDespawn(bool fromOnDestroy);
    virtual void OnDespawned(bool fromOnDestroy);
    void DespawnInt(bool instantly, bool fromOnDestroy);
    /// Sets the level alone, counted from 0, for an actor that has no item of its own.
    void SetLevelIndex(int level) { _Level = level; }

    /// Notices that `Stun` or `StunFreeze` has begun or ended in this frame.
    virtual void UpdateStun(EBuffableValue valueId, bool playIdleAnim);
    virtual void OnStun(EBuffableValue /*buffId*/) {}
    virtual void OnStunEnded(EBuffableValue /*buffId*/) {}
    static float GetStunValueInternal(const BuffedValues& buffedValues, EBuffableValue valueId);

    /// Scales the hits between zombies and the player, to match the difficulty to the player.
    virtual float GetDMRFactor() const { return 1.0f; }
    virtual void OnTakeDamage(const DamagedArgs& args);
    /// Each of these two runs once per death or coma, whatever the callbacks do.
    virtual void Die(const DamagedArgs& args, Ref<Actor> originator);
    virtual void Coma(const DamagedArgs& args);
    virtual void OnDeath(const DamagedArgs& /*args*/) {}
    virtual void OnComa() {}
    virtual void OnKilledOther(const DamagedArgs& /*args*/) {}
    virtual void OnHeal(float /*amount*/) {}
    virtual void OnRevive() {}
    /// Clamped between the minimum and the maximum health.
    void SetHealth(float health);

    virtual bool CanExecuteSkill(Skill& /*skill*/) { return true; }
    virtual void OnExecuteSkill(Skill& skill);
    virtual void OnExecutedSkill(Skill& skill, bool wasInterrupted, bool fromOnDestroy);
    virtual void OnSkillExecutesAndAimsAtThis(Skill& skill, const SkillExecuteArgs& executeArgs);
    virtual void OnSkillsChanged() {}

    void StopBuffs(bool fromOnDestroy);

    /// False for an actor that calls `InitMaterials` itself once it has a model.
    virtual bool BindsMaterialsAtFirstSpawn() const { return true; }
    /// False for an actor that never shows an outline, a tint or the freeze look.
    virtual bool WantsMaterialBindings() const { return !IsCamp(); }
    /// Gives the renderers copies of their materials that belong to this actor alone.
    void InitMaterials();
    void UpdateOutline();
    void UpdateColor();
    void CreateHealthBar();
    void DestroyHealthBar();

    /// Lets a derived actor veto or rewrite a hit.
    TakeDamagePreprocessDel OnTakeDamagePreprocess;

    Ref<AnimatorWrapper> _AnimatorWrapper;
    Ref<CapsuleCollider> _Collider;
    std::vector<Ref<Renderer>> _Renderers;
    Ref<WorldHealthBar> _HealthBarUI;
    BuffedValues _BuffedValues;
    BuffedValues _PrevBuffedValues;
    /// Adds the global death skills at the first spawn.
    bool _NeedsDeathSkills = false;
    bool _IsPlayer = false;

private:
    struct HitTagInternal {
        int LastRefreshFrame = 0;
        HitTag Tag;
    };

    using HitTagTable = std::array<HitTagInternal, 8>;

    struct MaterialBinding {
        Ref<Material> Instance;
        const Shader* OutlineShader = nullptr;
        const Shader* ActorShader = nullptr;
    };

    /// Which of the two sequences has run since the actor last had health.
    enum class EFall { None, Coma, Death };

    static void OnSceneUnloading() { ActiveActors.clear(); }

    bool HasUsableConfig() const;
    void InitAnimator();
    void InitAttachmentPoints();
    void InitCollider();
    void InitPermanentSkills();
    void InitPermanentBuffs();
    void InitQuality();
    void ResetStats();
    void Unregister();
    void ApplyLevel();
    /// True when the actor has that skill and it has started.
    bool ExecuteLifeCycleSkill(const Shared<Skill>& skill);
    bool HasLeft() const { return IsDespawned() || IsExpired(); }

    void UpdateExpire();
    void UpdateFinishedSkill();
    void UpdateSkills(std::uint64_t& activeBuffCategories);
    void WakeSkill(const Skill& skill);
    void UpdateBuffs(std::uint64_t& activeBuffCategories);
    void EndSkills();
    void CreateBuff(BuffConfig& config, const OperationContext& context);

    void PreUpdateTokens();
    TokenCategory& GetOrAddTokenCategory(HashString name);
    std::optional<int> FindHitTagIndex(HitTag hitTag) const;

    bool PreprocessDamage(DamagedArgs& args);
    void ComputeDamage(DamagedArgs& args) const;
    void SetDamageFactors(DamagedArgs& args) const;
    float GetPhysicalDamageBonus() const;
    void ReportDamage(const DamagedArgs& args);
    void DieOnce(const DamagedArgs& args, Ref<Actor> originator);
    void PutInCombat();
    void Revive();
    void CheckZombieKillEffect(Ref<Actor> originator);
    void CreatePickupDrop();

    void SetFreezeKeywords(bool frozen);

    static inline std::optional<int> _BoostAmount;

    WeakAssetReference _AudioIdentifier;
    AssetEnum<ActorTypeAsset>::Value _Type;
    ObjectHandle<Actor> _Handle;
    int _Level = 0;
    int _BoostLevel = 0;
    ERarityType _Rarity{};

    // What the actor's own update reads in every frame lies together, from the end of the arguments, where their
    // flag is, to the token categories, which its pre-update reads.
    std::optional<SkillSpawnedArgs> _SkillSpawnedArgs;
    float _SpawnedTime = -Math::Infinity;
    std::optional<int> _ExpireOnTick;

protected:
    /// Seconds for which hits do no damage.
    float _InvincibleTimer = 0.0f;

private:
    std::vector<Shared<Skill>> _Skills;
    /// A bit for each of the first 64 skills that rests, and whose update is left out until it wakes. A removal from
    /// the list clears them all, so that no bit stands for a skill at another place.
    std::uint64_t _RestingSkills = 0;
    Shared<Skill> _ActiveSkill;
    Shared<Skill> _SkillFinishedLastFrame;
    /// Oldest first.
    std::vector<Shared<Buff>> _ActiveBuffs;
    /// The first `_NamedTokenCategories` are in use; the rest are room made by `ReserveTokenCategories`.
    std::vector<TokenCategory> _TokenCategories;
    std::size_t _NamedTokenCategories = 0;

    bool _FirstSpawn = true;
    bool _PermanentSkillsInitialized = false;
    bool _PermanentBuffsInitialized = false;
    /// Destroyed when the actor despawns.
    std::vector<Ref<Object>> _DestroyObjects;

    float _MinHealth = 0.0f;
    float _Stamina = 0.0f;
    float _OverflowDamage = 0.0f;
    float _InCombatUntil = -1.0f;
    EFall _Fall = EFall::None;
    bool _IsKnockedDown = false;
    bool _HasAggro = false;
    bool _IsDeathTagEnabled = true;

    std::optional<HitTagTable> _HitTags;

    std::vector<MaterialBinding> _Materials;
    Vector4 _Color;
    Vector4 _LastColor;
    Color _OutlineColor;
    bool _HiddenByDespawn = false;
    bool _OutlineEnabled = false;
    bool _OutlineDirty = false;
    bool _OutlineWasSetLastFrame = false;
};

/// Pre-updates the actor beside it, ahead of the operation dispatcher and of every actor's own update.
class ActorPreUpdate final : public SceneBehaviour {
    REFLECTED(ActorPreUpdate, SceneBehaviour);

private:
    void WhenStarted() override;
    void WhenUpdated() override;

    Ref<Actor> _Actor;
};

/// The test that operations make before they touch an actor.
namespace ActorStatic {

/// Also true while it is despawning.
bool IsNullOrDead(Ref<const Actor> actor);

inline bool IsSetAndAlive(Ref<const Actor> actor) {
    return !IsNullOrDead(actor);
}

} // namespace ActorStatic
} // namespace Vantreel
