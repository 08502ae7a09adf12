#pragma once

#include "engine/physics/PhysicsListeners.h"
#include "framework/effects/AbstractEffectController.h"

namespace Engine {
class Material;
class Rigidbody;
} // namespace Engine

namespace Vantreel {

/// A loose limb: it tumbles, twitches now and then, bleeds where it touches something, and sinks when it is stopped.
class DismemberedLimbEffectController final : public AbstractEffectController, public IContactListener {
    REFLECTED(DismemberedLimbEffectController, AbstractEffectController);

public:
    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void StopEffect(bool stopAsAuthored) override;
    void UpdateEffect() override;

private:
    void WhenContactBegan(Collider&) override { _Collision = true; }
    void WhenContactEnded(Collider&) override { _Collision = false; }

    void SetSimulated(bool simulated);
    void Twitch() const;
    void LeavePuddle() const;

    std::vector<Ref<Collider>> _Colliders;
    Ref<Rigidbody> _Rigidbody;
    std::vector<Ref<Material>> _Materials;
    bool _IsSimulated = false;
    bool _Collision = false;
    /// Seconds until the next twitch and the next puddle.
    float _NextImpulseTime = 0.0f;
    float _PuddleTime = 0.0f;
    Vector3 _PrevPosition;
};

} // namespace Vantreel
