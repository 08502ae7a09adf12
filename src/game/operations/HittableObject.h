#pragma once

#include "framework/content/WeakAssetReference.h"
#include "game/level/DamagableObjectManager.h"
#include "game/session/ITapableFX.h"

namespace Vantreel {

/// Scenery that answers a hit or a tap with a one-shot effect and sound.
class HittableObject final : public SceneBehaviour, public IDamagableObject, public ITapableFX {
    REFLECTED(HittableObject, SceneBehaviour);

public:
    /// Seconds until it reacts again.
    float Delay = 1.0f;
    float Radius = 1.0f;
    WeakAssetReference Effect;
    WeakAssetReference AudioCue;
    /// Where the reaction plays, if not at the object itself.
    Ref<SceneObject> AttachmentPoint;
    /// How far it may stray from there, to either side of each axis.
    Vector3 AttachmentPointRandomOffset;

    float GetRadius() const override { return Radius; }
    Vector3 GetPosition() const override { return GetTransform().Position(); }
    void OnTakeDamage(const OperationContext& context) override;
    void PlayTapFX(Vector3 position) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    Vector3 DrawHitPosition() const;

    float _WaitUntil = 0.0f;
};

} // namespace Vantreel
