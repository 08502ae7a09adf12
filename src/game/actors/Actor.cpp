/*
 * Carries an actor from creation through spawn and despawn to its return to a pool or its
 * destruction. Spawn runs the one-time setup if it is still due, resets the stats and registers
 * the actor, then either waits for a spawn skill or completes at once through OnSpawned.
 * DespawnInt mirrors this with the despawn skill and OnDespawned, which sets the frame for expiry.
 * The shared _ActorState gates the steps: only a spawned actor starts to despawn, and only a
 * despawned one expires.
 */
#include "game/actors/Actor.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Renderer.h"
#include "framework/audio/SoundParameter.h"
#include "framework/content/ContentManager.h"
#include "framework/content/GameObjectPool.h"
#include "framework/core/Dbg.h"
#include "framework/core/Hooks.h"
#include "framework/core/ResetStatics.h"
#include "framework/effects/AttachmentPointConfig.h"
#include "framework/effects/AttachmentPointProvider.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/ActorIndex.h"
#include "game/operations/BuffConfig.h"
#include "game/session/GS_Action.h"
#include "game/skills/Skill.h"

namespace Vantreel {

namespace {

/// Keeps the colliders of actors that just touch, and the ground, apart.
constexpr float ColliderShrink = 0.9998f;
constexpr float ColliderSink = 0.01f;
/// Room for the listeners on an actor's damage and healing: its own skills, and those that aim at it.
constexpr std::size_t UsualReactionListenerCount = 8;

// Life cycle skills run while the actor is not in the Spawned state, so these requirements must
// not hold them back.
constexpr ESkillRequirements IgnoredByLifeCycleSkills =
    ESkillRequirements::OutOfRange | ESkillRequirements::NotTurnedTo | ESkillRequirements::SkillNotIdle |
    ESkillRequirements::ActorNotReady;

} // namespace

REFLECT(Actor, type) {
    type.FIELD(ConfigReference).FIELD(_Config).FIELD(_AudioIdentifier).FIELD(ShowDebug).FIELD(AttachmentPoints);
    type.FIELD(SpawnWithBuffs).FIELD(MaxHealthBonusFactor);
}

// The statics outlive a scene, so the list and Player are emptied with it and keep no references
// to its actors.
HOOK(SceneUnloading, Actor::OnSceneUnloading);
RESET_STATIC(SceneUnload, Actor::Player);

Ref<ActorConfig> Actor::Config() const {
    if (!_Config) {
        _Config = ConfigReference.Load<ActorConfig>();
    }
    return _Config;
}

// Guards the code that dereferences the config and its type unchecked, such as OnFirstSpawn and
// InitCollider.
bool Actor::HasUsableConfig() const {
    return Config() && Config()->Type;
}

std::string Actor::ToString() const {
    return Format("{0} ({1}, {2})", Name(), Position(), GetTransform().EulerAngles());
}

std::string Actor::ToString(Ref<Actor> actor) {
    return actor ? actor->ToString() : "Unknown";
}

void Actor::WhenCreated() {
    DamagedCBs.Reserve(UsualReactionListenerCount);
    HealedCBs.Reserve(UsualReactionListenerCount);
    if (_FirstSpawn && HasUsableConfig()) {
        OnFirstSpawn();
    }
}

void Actor::WhenEnabled() {
    ActiveActors.push_back(this);
    ActorIndex::Active().Add(*this);
}

void Actor::WhenStarted() {
    if (IsPrespawn()) {
        Spawn();
    }
}

void Actor::WhenDisabled() {
    // Erasing in place keeps the remaining actors in their order of enabling.
    std::erase(ActiveActors, this);
    ActorIndex::Active().Remove(*this);
}

void Actor::WhenDestroyed() {
    // A despawning actor has been through OnDespawn already, and DespawnInt would return early for
    // it, so only the completion is left.
    if (IsDespawning()) {
        OnDespawned(true);
    } else {
        DespawnInt(true, true);
    }
    // DespawnInt does nothing for an actor that was not spawned, for example one destroyed while
    // spawning, so the cleanup below runs in every case.
    _ActorState = EActorState::Expired;
    Unregister();
    DestroyHealthBar();
    StopBuffs(true);

    EndSkills();
    _Skills.clear();
    _RestingSkills = 0;
    _ActiveSkill = nullptr;
    _SkillFinishedLastFrame = nullptr;

    // Cleared after the despawn above, so that DespawnedCBs can still reach its listeners.
    for (auto* callbacks :
         {&DamagedCBs, &DyingCBs, &DiedCBs, &ComaCBs, &DamagedOtherAsOriginatorCBs, &KilledOtherAsOriginatorCBs}) {
        callbacks->Clear();
    }
    DespawnedCBs.Clear();
    HealedCBs.Clear();
    StunnedCB.Clear();
    SkillExecutesAndAimsAtThisCBs.Clear();
}

void Actor::OnFirstSpawn() {
    if (IsZombie() || IsCamp() || GameMain::IsActive<GS_Action>()) {
        Preload();
    }
    _Type = Config()->Type->EnumValue();
    FilterFlags.ActorType = _Type.RawValue();
    FilterFlags.ActorConfig = Config()->EnumValue().RawValue();
    _Renderers = GetComponentsInChildren<Renderer>(EInactive::Include);

    GetSceneObject().GetOrAddComponent<ActorPreUpdate>();
    InitAnimator();
    InitAttachmentPoints();
    InitCollider();
    if (BindsMaterialsAtFirstSpawn()) {
        InitMaterials();
    }
    InitPermanentSkills();
    InitQuality();
    _FirstSpawn = false;
}

void Actor::Preload() {
    if (!_AudioIdentifier.IsNullOrEmpty()) {
        ContentManager::LoadAsync<SoundParameter>(_AudioIdentifier);
    }
    Config()->Preload();
    OnPreload();
}

// Wrappers whose animator has no controller are passed over. The loop does not stop at a match, so
// the last usable wrapper wins.
void Actor::InitAnimator() {
    if (_AnimatorWrapper) {
        return;
    }
    for (const Ref<AnimatorWrapper> wrapper : GetComponentsInChildren<AnimatorWrapper>()) {
        if (const Ref<Animator> animator = wrapper->CachedAnimator(); animator && animator->Controller()) {
            _AnimatorWrapper = wrapper;
        }
    }
}

// A provider that is already assigned stays untouched. Otherwise one is added even if the config
// has no points, and lookups then find an empty provider.
void Actor::InitAttachmentPoints() {
    if (AttachmentPoints) {
        return;
    }
    AttachmentPoints = GetSceneObject().AddComponent<AttachmentPointProvider>();
    if (const Ref<AttachmentPointConfig> points = Config()->AttachmentPoints) {
        AttachmentPoints->Add(GetTransform(), *points);
        OnInitAttachmentPoints();
    }
}

Ref<AttachmentPoint> Actor::FindAttachmentPoint(HashString attachmentPointName) const {
    return AttachmentPoints ? AttachmentPoints->Find(attachmentPointName) : nullptr;
}

void Actor::InitCollider() {
    const ActorTypeAsset& type = *Config()->Type;
    if (_Collider || !type.GenerateCollider) {
        return;
    }
    if (!GetComponent<Rigidbody>()) {
        // Kinematic, so that forces and collisions do not move the actor.
        GetSceneObject().AddComponent<Rigidbody>()->IsKinematic = true;
    }

    const Ref<SceneObject> holder = SceneObject::Create("SkillCollider", GetTransform());
    if (type.ColliderLayer != LayerMask::Nothing) {
        // A mask can name several layers but an object has just one, so the first set bit decides.
        holder->SetLayer(Math::FindFirstSet(type.ColliderLayer.Value));
    }
    // The config's measures are metres, however the model is scaled.
    const float scale = GetTransform().LocalScale().y;
    // With scale 2 and height 2, the local y is (1 - 0.01) / 2 = 0.495, which the actor's scale
    // turns back into 0.99, and the holder's scale of 0.5 cancels the 2. Only the y scale is read,
    // so the other axes have to match it.
    holder->GetTransform().SetLocalPosition(Vector3::Up * (Height() * 0.5f - ColliderSink) / scale);
    holder->GetTransform().SetLocalScale(Vector3::One / scale);

    _Collider = holder->AddComponent<CapsuleCollider>();
    _Collider->SetRadius(Radius() * ColliderShrink);
    _Collider->SetHeight(Height() * ColliderShrink);
}

void Actor::Spawn(std::optional<SkillSpawnedArgs> args) {
    if (!HasUsableConfig()) {
        Dbg::Error(this, "Actor {0} cannot spawn without a config that has a type.", Name());
        return;
    }
    _ActorState = EActorState::Spawning;
    _SpawnedTime = -Math::Infinity;
    // A reused actor still carries the expiry frame of its last despawn, which must not reach into
    // the new life.
    _ExpireOnTick.reset();
    _SkillSpawnedArgs = std::move(args);
    if (_FirstSpawn) {
        OnFirstSpawn();
    }
    InitPermanentBuffs();
    ResetStats();
    CreateHealthBar();
    // Spawn may be called on an actor that is still registered; dropping the old handle first
    // avoids a second entry.
    Unregister();
    _Handle = ObjectRegistry<Actor>::Instance().Add(this);
    OnSpawn();

    const Shared<Skill> skill = FindSkill(SkillTag::Spawn);
    if (skill) {
        SetIsTargetable(false);
    }
    // A missing skill fails the first test, so IsInstant is never called on null. Once a longer
    // skill has started, the actor stays in Spawning and OnSpawned has to follow at the skill's
    // end.
    if (!ExecuteLifeCycleSkill(skill) || skill->IsInstant()) {
        OnSpawned();
    }
}

bool Actor::ExecuteLifeCycleSkill(const Shared<Skill>& skill) {
    return skill && skill->Execute(SkillExecuteArgs(this, IgnoredByLifeCycleSkills, ESkillInterruptFlags::All)) ==
                        ESkillRequirements::None;
}

void Actor::ResetStats() {
    _Fall = EFall::None;
    SetHealth(MaxHealth());
    SetStamina(StaminaMax());
    _RemainingRevives = Config()->Revives;
}

// Called from Spawn, OnDespawned and WhenDestroyed without resetting the handle, so Remove has to
// accept handles that are unset or already removed.
void Actor::Unregister() {
    ObjectRegistry<Actor>::Instance().Remove(_Handle);
}

void Actor::OnSpawn() {
    SetIsTargetable(false);
    // The last despawn has hidden a pooled actor.
    if (std::exchange(_HiddenByDespawn, false)) {
        // An actor hidden by other means stays hidden, as only OnDespawned sets the flag.
        SetIsVisible(true);
    }
}

void Actor::OnSpawned() {
    _ActorState = EActorState::Spawned;
    _SpawnedTime = Time::GameTime();
    SetIsTargetable(true);
}

float Actor::Age() const {
    // Without the test, subtracting minus infinity would make an unspawned actor infinitely old.
    return std::isinf(_SpawnedTime) ? -Math::Infinity : Time::GameTime() - _SpawnedTime;
}

float Actor::Lifetime() const {
    return _SkillSpawnedArgs && _SkillSpawnedArgs->Lifetime > 0.0f ? _SkillSpawnedArgs->Lifetime : Math::Infinity;
}

void Actor::DespawnInt(bool instantly, bool fromOnDestroy) {
    if (!IsSpawned()) {
        return;
    }
    // Set before OnDespawn, so that a nested despawn request returns at the check above.
    _ActorState = EActorState::Despawning;
    // Must precede the despawn skill, because OnDespawn ends the running skills.
    OnDespawn(fromOnDestroy);

    const Shared<Skill> skill = instantly ? nullptr : FindSkill(SkillTag::Despawn);
    // An instant skill never reports its end, so it cannot be waited for.
    const bool waitsForSkill = ExecuteLifeCycleSkill(skill) && !skill->IsInstant();
    // The skill call may already have completed the despawn; the state check keeps OnDespawned
    // from running twice.
    if (!waitsForSkill && IsDespawning()) {
        OnDespawned(fromOnDestroy);
    }
}

void Actor::OnDespawn(bool fromOnDestroy) {
    EndSkills();
    StopBuffs(fromOnDestroy);
    // The buffs are gone, so the next spawn has to apply the permanent ones again.
    _PermanentBuffsInitialized = false;
    DestroyHealthBar();
    SetIsTargetable(false);
    // The member is emptied before the loop, so nothing that happens during it can alter the list
    // being walked.
    for (const Ref<Object> object : std::exchange(_DestroyObjects, {})) {
        Destroy(object);
    }
}

void Actor::OnDespawned(bool) {
    _ActorState = EActorState::Despawned;
    SetIsVisible(false);
    _HiddenByDespawn = true;
    Unregister();
    // A despawn in frame 1000 stores 1030.
    _ExpireOnTick = Time::FrameCount() + FramesUntilExpiry;
    // Raised last, so listeners find the actor hidden and unregistered, and nothing here
    // overwrites what they change.
    DespawnedCBs(*this);
}

void Actor::Expire() {
    if (!IsDespawned()) {
        return;
    }
    _ActorState = EActorState::Expired;
    if (IsPooled()) {
        GameObjectPool::Return(GetSceneObject());
    } else {
        Destroy(GetSceneObject());
    }
}

bool ActorStatic::IsNullOrDead(Ref<const Actor> actor) {
    // An actor can despawn with health left, which IsDead alone would not report until the despawn
    // has completed.
    return !actor || actor->IsDead() || actor->IsDespawning();
}

} // namespace Vantreel
