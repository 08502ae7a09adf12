#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Vantreel {

/// The physics copy of a model that takes a dying agent's place. Once it has come to rest it freezes, sinks into the
/// ground and hides. It serves one death.
class Ragdoll final : public SceneBehaviour {
    REFLECTED(Ragdoll, SceneBehaviour);

public:
    /// Every object from here down that has both a body and a collider belongs to the ragdoll.
    Ref<Transform> RagdollRoot;
    /// A ragdoll splashes once, however many of its limbs meet the water.
    bool PlayedWaterSplash = false;

    bool RagdollEnabled() const { return _RagdollEnabled.value_or(false); }
    /// Off, the bones are kinematic and collide with nothing.
    void SetRagdollEnabled(bool enabled);

    bool IsRagdollResting() const;

    /// Throws and spins every bone, each a little differently.
    void AddForce(Vector3 direction, float force);

private:
    struct Binding {
        /// The bone's own layer, for while the ragdoll is off.
        int Layer;
        Ref<Rigidbody> RagdollRigidbody;
        Ref<Collider> RagdollCollider;
    };

    void WhenCreated() override;
    void WhenUpdated() override;

    void CollectBindings(Transform& bone);
    Transform& WatchedBone() const;
    void TrackMotion();
    void Sink();

    std::vector<Binding> _Bindings;
    std::optional<bool> _RagdollEnabled;
    Ref<Rigidbody> _Head;
    Ref<Transform> _Pelvis;
    Vector3 _LastRootPosition;
    /// Seconds for which the pelvis has lain still, and since hiding began.
    float _RestingDuration = 0.0f;
    std::optional<float> _Hiding;
    /// The share of the full sinking speed.
    float _HideAccel = 0.0f;
};

/// Scales the force of a blow for loose bodies, and caps it, as the global configuration says.
float RagdollForceOf(float force);

} // namespace Vantreel
