/*
 * Keeps the object registered for damage while it is enabled, and turns hits and taps alike into
 * an effect and a sound through `OnTakeDamage`, so that both share one waiting time.
 */
#include "game/operations/HittableObject.h"

#include "engine/math/Random.h"
#include "framework/audio/SoundManager.h"
#include "game/operations/OperationContext.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

REFLECT(HittableObject, type) {
    type.FIELD(Delay).FIELD(Radius).FIELD(Effect).FIELD(AudioCue);
    type.FIELD(AttachmentPoint).FIELD(AttachmentPointRandomOffset);
}

void HittableObject::WhenCreated() {
    SkillEffectUtil::Preload(Effect);
    SoundManager::Preload(AudioCue);
}

void HittableObject::WhenEnabled() {
    DamagableObjectManager::Add(*this);
}

void HittableObject::WhenDisabled() {
    DamagableObjectManager::Remove(*this);
}

// With a `Delay` of 1, a reaction at 10 s swallows a hit at 10.5 s, and one at 11 s plays again.
void HittableObject::OnTakeDamage(const OperationContext& context) {
    if (Time::GameTime() < _WaitUntil) {
        return;
    }
    _WaitUntil = Time::GameTime() + Delay;
    // Effect and sound each draw their own point, so they may lie apart.
    SkillEffectUtil::PlayOneShot(Effect, SkillEffectPlayArgs::At(DrawHitPosition(), context));
    SoundManager::Play(AudioCue, DrawHitPosition());
}

void HittableObject::PlayTapFX(Vector3) {
    OnTakeDamage(OperationContext::None);
}

Vector3 HittableObject::DrawHitPosition() const {
    const auto stray = [](float limit) { return GlobalRandom::Range(-limit, limit); };
    const Vector3 limits = AttachmentPointRandomOffset;
    const Vector3 center = AttachmentPoint ? AttachmentPoint->GetTransform().Position() : GetPosition();
    // Added in world axes, so the object's rotation does not turn the stray.
    return center + Vector3{stray(limits.x), stray(limits.y), stray(limits.z)};
}

} // namespace Vantreel
