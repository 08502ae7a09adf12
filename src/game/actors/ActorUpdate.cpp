/*
 * Runs an actor's frame in two passes and answers questions about its speed, stamina, distances
 * and animation. A helper component drives the early pass, which saves the buffed values as the
 * previous ones and clears them. The main pass handles expiry, skills and buffs, then compares
 * both sets of values to find out whether a stun has begun or ended. The early pass therefore has
 * to run once before each main pass. An actor that has left skips most of both.
 */
#include "game/actors/Actor.h"

#include "app/config/GlobalHashStrings.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FrameOrder.h"
#include "framework/util/AnimationsProperty.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/skills/Skill.h"

namespace Vantreel {

namespace {

constexpr Vector4 NeutralTint{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace

REFLECT(ActorPreUpdate, type) {
    type.Order(FrameOrder::ActorPreUpdate);
}

void ActorPreUpdate::WhenStarted() {
    _Actor = GetComponent<Actor>();
}

void ActorPreUpdate::WhenUpdated() {
    if (_Actor) {
        _Actor->PreUpdate();
    } else {
        // The frame that finds the actor does not update it yet; that starts with the next one.
        _Actor = GetComponent<Actor>();
    }
}

void Actor::PreUpdate() {
    // The outline lasts only while the flag is raised again between one early pass and the next.
    if (!_OutlineWasSetLastFrame) {
        EnableOutline(false, Color::Clear);
    }
    _OutlineWasSetLastFrame = false;
    _Color = NeutralTint;
    // Outline and tint are reset even for an actor that has left, while its tokens and buffed
    // values stay as they were.
    if (HasLeft()) {
        return;
    }
    PreUpdateTokens();
    // The copy must come before the clearing, or `UpdateStun` would see every stun as new in each
    // frame.
    _PrevBuffedValues = _BuffedValues;
    _BuffedValues.Clear();
}

void Actor::WhenUpdated() {
    // Expiry may make the actor leave, which is why that is tested only afterwards.
    UpdateExpire();
    if (HasLeft()) {
        return;
    }
    if (_InvincibleTimer > 0.0f) {
        _InvincibleTimer -= Time::DeltaTime();
    }
    UpdateFinishedSkill();

    // The mask starts empty in each frame and is published after both calls, so a category that is
    // not set again drops out.
    std::uint64_t activeBuffCategories = 0;
    UpdateSkills(activeBuffCategories);
    UpdateBuffs(activeBuffCategories);
    FilterFlags.ActiveBuffCategories = activeBuffCategories;

    UpdateStun(EBuffableValue::Stun, true);
    // A freeze asks for no idle animation, unlike a plain stun.
    UpdateStun(EBuffableValue::StunFreeze, false);
    if (Age() >= Lifetime()) {
        Despawn(false);
    }
}

void Actor::UpdateExpire() {
    if (_ExpireOnTick && Time::FrameCount() >= *_ExpireOnTick) {
        // Cleared before the call, so that the deadline fires once and a new one set by `Expire`
        // would survive.
        _ExpireOnTick.reset();
        Expire();
    }
}

void Actor::UpdateFinishedSkill() {
    if (!_SkillFinishedLastFrame) {
        return;
    }
    const SkillTag tag = _SkillFinishedLastFrame->Tag();
    // The tag alone is not enough: a spawn skill that ends after the actor has stopped spawning
    // completes nothing.
    if (tag == SkillTag::Spawn && IsSpawning()) {
        OnSpawned();
    } else if (tag == SkillTag::Despawn && IsDespawning()) {
        OnDespawned(false);
    }
    _SkillFinishedLastFrame = nullptr;
}

float Actor::GetStunValueInternal(const BuffedValues& buffedValues, EBuffableValue valueId) {
    // A negative sum counts as no stun.
    return std::max(0.0f, buffedValues[ToInt(valueId)]);
}

bool Actor::IsStunned() const {
    return IsFrozen() || GetBuffedValue(EBuffableValue::Stun) > 0.0f;
}

bool Actor::IsFrozen() const {
    return GetBuffedValue(EBuffableValue::StunFreeze) > 0.0f;
}

void Actor::UpdateStun(EBuffableValue valueId, bool playIdleAnim) {
    const bool wasStunned = GetStunValueInternal(_PrevBuffedValues, valueId) > 0.0f;
    const bool isStunned = GetStunValueInternal(_BuffedValues, valueId) > 0.0f;
    // Only the change between none and some matters: going from 0.5 to 2 calls nothing, going from
    // 0 to 0.5 starts a stun. An immune actor gets neither callback.
    if (wasStunned == isStunned || (Config() && Config()->StunImmumity)) {
        return;
    }
    if (wasStunned) {
        OnStunEnded(valueId);
        return;
    }
    // A skill that cannot be interrupted runs on, without the idle animation, but `OnStun` is
    // called all the same.
    if (CanInterruptActiveSkill(ESkillInterruptFlags::Stun, false)) {
        InterruptActiveSkill(ESkillInterruptFlags::Stun, false);
        if (_AnimatorWrapper && playIdleAnim) {
            _AnimatorWrapper->Play(GlobalHashStrings::IdleHash);
        }
    }
    OnStun(valueId);
}

float Actor::WalkSpeed() const {
    return GetFinalSpeed(Config()->WalkSpeed());
}

float Actor::RunSpeed() const {
    return GetFinalSpeed(Config()->RunSpeed());
}

float Actor::GetFinalSpeed(float baseSpeed) const {
    const float bonus = std::max(0.0f, GetBuffedValue(EBuffableValue::MovementSpeedBonus));
    const float slow = std::max(0.0f, GetBuffedValue(EBuffableValue::Slow));
    const float resistance = Math::Clamp01(GetBuffedValue(EBuffableValue::SlowResistance));
    // Bonus and slow multiply. With bonus 0.5, slow 0.4 and resistance 0.25 the factor is 1.5 * (1
    // - 0.75 * 0.4) = 1.05, so a base of 4 gives 4.2. A slow above 1 without resistance stops at
    // zero instead of going backwards.
    return std::max(0.0f, (1.0f + bonus) * (1.0f - (1.0f - resistance) * slow)) * baseSpeed;
}

void Actor::SetStamina(float stamina) {
    // Only the upper end is limited, so whoever subtracts has to check the amount first, as
    // `ConsumePlayerStamina` does.
    _Stamina = std::min(StaminaMax(), stamina);
}

float Actor::StaminaMax() const {
    return Config()->Stamina;
}

bool Actor::CanConsumePlayerStamina(float amount) {
    return !Hero::Player() || amount <= Hero::Player()->Stamina();
}

bool Actor::ConsumePlayerStamina(float amount) {
    // The player is tested separately because `CanConsumePlayerStamina` says yes when there is
    // none.
    if (!Hero::Player() || !CanConsumePlayerStamina(amount)) {
        return false;
    }
    Hero::Player()->SetStamina(Hero::Player()->Stamina() - amount);
    return true;
}

int Actor::MaxCarryWeight() const {
    return Config()->MaxCarryWeight;
}

bool Actor::CanCarryMoreWeight() const {
    // Reaching the maximum exactly already leaves no room.
    return std::max(0.0f, GetBuffedValue(EBuffableValue::CarryWeight)) < static_cast<float>(MaxCarryWeight());
}

float Actor::Radius() const {
    return Config()->Radius;
}

float Actor::Height() const {
    return Config()->Height;
}

float Actor::Distance(Ref<const Actor> sourceActor, Vector3 targetPos, bool subtractRadius) {
    return sourceActor ? sourceActor->Distance(targetPos, subtractRadius) : 0.0f;
}

float Actor::Distance(Ref<const Actor> sourceActor, Ref<const Actor> targetActor, bool subtractRadius) {
    return sourceActor ? sourceActor->Distance(targetActor, subtractRadius) : 0.0f;
}

float Actor::Distance(Vector3 targetPos, bool subtractRadius) const {
    // A point has no radius, so only the actor's own is taken off. Inside that radius the distance
    // is zero, not negative.
    return std::max(0.0f, Vector3::Distance(Position(), targetPos) - (subtractRadius ? Radius() : 0.0f));
}

float Actor::Distance(Ref<const Actor> targetActor, bool subtractRadius) const {
    if (!targetActor) {
        return 0.0f;
    }
    // Two actors 5 apart with radii 0.5 and 0.75 are 3.75 apart from edge to edge.
    const float radii = subtractRadius ? Radius() + targetActor->Radius() : 0.0f;
    return std::max(0.0f, Vector3::Distance(Position(), targetActor->Position()) - radii);
}

bool Actor::IsInRange(Vector3 targetPos, float range, bool subtractRadius) const {
    return range >= Distance(targetPos, subtractRadius);
}

bool Actor::IsInRange(Ref<const Actor> targetActor, float range, bool subtractRadius) const {
    // The target is tested first because the distance to a missing one is zero, which would pass
    // as in range.
    return targetActor && range >= Distance(targetActor, subtractRadius);
}

bool Actor::IsInsideCollider(LayerMask layer) const {
    return Physics::CheckSphere(Position(), Radius(), layer);
}

bool Actor::PlayAnimation(const AnimationArgs& args) {
    return _AnimatorWrapper && _AnimatorWrapper->Play(args);
}

float Actor::AnimationSpeed() const {
    return _AnimatorWrapper ? _AnimatorWrapper->Speed() : 1.0f;
}

void Actor::SetAnimationSpeed(float speed) {
    if (_AnimatorWrapper) {
        _AnimatorWrapper->SetSpeed(speed);
    }
}

HashString Actor::CurrentAnimation() const {
    return _AnimatorWrapper ? _AnimatorWrapper->PlayingAnimationName() : GlobalHashStrings::UnknownHash;
}

bool Actor::IsInAnimationTransition() const {
    return _AnimatorWrapper && _AnimatorWrapper->IsInTransition();
}

bool Actor::CanBlendIntoAnimation(HashString targetStateName, int layer) const {
    return _AnimatorWrapper && _AnimatorWrapper->CanBlendIntoAnimation(targetStateName, std::nullopt, layer);
}

bool Actor::IsPlaying(HashString animation) const {
    return _AnimatorWrapper && _AnimatorWrapper->IsPlaying(animation);
}

bool Actor::IsPlaying(const AnimationsProperty& animProperty) const {
    // Without an animator the current animation is `UnknownHash`, so this is true only if the
    // property contains that hash.
    return animProperty.Contains(CurrentAnimation());
}

} // namespace Vantreel
