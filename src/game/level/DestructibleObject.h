#pragma once

#include "framework/audio/SoundHandle.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/effects/EffectHandle.h"
#include "game/level/DamagableObjectManager.h"
#include "game/session/ITapableFX.h"

namespace Vantreel {

class AudioCueConfig;

/// Scenery that area damage and taps wear down, state by state, until it breaks.
class DestructibleObject final : public SceneBehaviour, public IDamagableObject, public ITapableFX {
    REFLECTED(DestructibleObject, SceneBehaviour);

public:
    /// One look of the object. A state without a child plays its effect and sound again at every hit.
    class Entry {
        REFLECTED_VALUE(Entry);

        /// It shows while at least this much health is left.
        int Health = 0;
        Ref<SceneObject> Child;
        WeakAssetReference Effect;
        /// Where effect and sound play; by default at the child, or else at the object.
        Ref<SceneObject> EffectPosition;
        WeakAssetReference AudioCue;

        void Preload();
        void Enable(const DestructibleObject& owner);
        void Disable();

    private:
        void StopEffectAndSound() const;

        EffectHandle _EffectHandle;
        SoundHandle _SoundHandle;
        Ref<AudioCueConfig> _AudioCue;
    };

    /// In hits.
    int Health = 1;
    /// 1 or more makes it unbreakable.
    int HealthMinimum = 0;
    float Radius = 1.0f;
    std::vector<Entry> States;
    WeakAssetReference DestructionEffect;
    WeakAssetReference DestructionAudioCue;

    float GetRadius() const override { return Radius; }
    Vector3 GetPosition() const override { return GetTransform().Position(); }
    void OnTakeDamage(const OperationContext& context) override;
    void PlayTapFX(Vector3 position) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override { DamagableObjectManager::Add(this); }
    void WhenDisabled() override { DamagableObjectManager::Remove(this); }

    void ShowCurrentState();
    void Break(const OperationContext& context);

    int _Health = 0;
};

} // namespace Vantreel
