/*
 * Wears an object down hit by hit and shows the state that fits the health left. Creation sorts,
 * preloads and disables the states before it shows the first one. From then on area damage and
 * taps both go through OnTakeDamage, which lowers the health, updates the state and breaks the
 * object at zero.
 */
#include "game/level/DestructibleObject.h"

#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "framework/effects/EffectManager.h"
#include "game/operations/OperationContext.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

REFLECT(DestructibleObject::Entry, type) {
    type.FIELD(Health).FIELD(Child).FIELD(Effect).FIELD(EffectPosition).FIELD(AudioCue);
}

void DestructibleObject::Entry::Preload() {
    SkillEffectUtil::Preload(Effect);
    _AudioCue = ContentManager::Load<AudioCueConfig>(AudioCue);
    if (_AudioCue) {
        _AudioCue->CreatePool();
    }
}

void DestructibleObject::Entry::Enable(const DestructibleObject& owner) {
    if (Child && Child->ActiveSelf()) {
        return;
    }
    if (Child) {
        Child->SetActive(true);
    }
    const Ref<SceneObject> source = EffectPosition ? EffectPosition : Child;
    const Vector3 position = source ? source->GetTransform().Position() : owner.GetPosition();

    StopEffectAndSound();
    _EffectHandle = EffectManager::CreateInstance(Effect, position, Quaternion::Identity);
    _EffectHandle.Play();
    _SoundHandle = SoundManager::Play(_AudioCue, position);
}

void DestructibleObject::Entry::Disable() {
    if (Child && !Child->ActiveSelf()) {
        return;
    }
    if (Child) {
        Child->SetActive(false);
    }
    StopEffectAndSound();
}

void DestructibleObject::Entry::StopEffectAndSound() const {
    _EffectHandle.Stop(true);
    _SoundHandle.Stop(true);
}

REFLECT(DestructibleObject, type) {
    type.FIELD(Health).FIELD(HealthMinimum).FIELD(Radius).FIELD(States);
    type.FIELD(DestructionEffect).FIELD(DestructionAudioCue);
}

void DestructibleObject::WhenCreated() {
    // The highest threshold comes first because ShowCurrentState takes the first state that fits.
    // Among equal thresholds the stable sort lets the first authored one win.
    std::ranges::stable_sort(States, std::greater(), &Entry::Health);
    _Health = Health;
    for (Entry& state : States) {
        state.Preload();
        // Enable does nothing for a child that is already active, so a child authored as active
        // must be switched off first for its effect and sound to start.
        state.Disable();
    }
    ShowCurrentState();
    SkillEffectUtil::Preload(DestructionEffect);
    SoundManager::Preload(DestructionAudioCue);
}

void DestructibleObject::OnTakeDamage(const OperationContext& context) {
    if (_Health < 1) {
        return;
    }
    // With Health 3 and HealthMinimum 0, three hits leave 2, 1 and 0, and the third breaks the
    // object. With HealthMinimum 1 the health stops at 1 and Break is not reached.
    _Health = Math::Clamp(_Health - 1, HealthMinimum, Health);
    ShowCurrentState();
    if (_Health < 1) {
        Break(context);
    }
}

void DestructibleObject::PlayTapFX(Vector3) {
    OnTakeDamage(OperationContext());
}

void DestructibleObject::ShowCurrentState() {
    // With thresholds 3, 2 and 0 and a health of 1, the state at 0 is chosen. If every threshold
    // is above the health, the search gives the end and all states are disabled.
    const auto current = std::ranges::find_if(States, [this](const Entry& state) { return state.Health <= _Health; });
    for (auto state = States.begin(); state != States.end(); ++state) {
        if (state == current) {
            state->Enable(*this);
        } else {
            state->Disable();
        }
    }
}

void DestructibleObject::Break(const OperationContext& context) {
    SoundManager::Play(DestructionAudioCue, GetPosition());
    SkillEffectUtil::PlayOneShot(DestructionEffect, SkillEffectPlayArgs::At(GetPosition(), context));
    GetSceneObject().SetActive(false);
}

} // namespace Vantreel
