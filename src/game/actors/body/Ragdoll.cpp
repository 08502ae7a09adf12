/*
 * Switches a skeleton's bodies between kinematic and simulated, and watches them until the model
 * can be removed. The first SetRagdollEnabled gathers the bodies into _Bindings, so an AddForce
 * before it pushes nothing. While the ragdoll is on, each update measures movement. Once _Hiding
 * holds a value, updates only sink the model, and nothing here clears it again.
 */
#include "game/actors/body/Ragdoll.h"

#include "app/config/GlobalConfig.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/Strings.h"
#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "framework/util/TransformUtils.h"
#include "game/EngineLayers.h"

namespace Vantreel {
namespace {

constexpr float TorqueShare = 0.04f;
constexpr float ForceShare = 0.02f;
constexpr float ForceSpread = 0.1f;

/// A pelvis that moves less in a frame lies still.
constexpr float RestingDistance = 0.1f;
constexpr float RestingSeconds = 2.0f;
/// A head that rolls on is slowed down by this much more drag every second.
constexpr float HeadDragGrowth = 3.0f;

constexpr float SinkDelay = 1.0f;
constexpr float SinkSpeed = 0.3f;
constexpr float SinkAcceleration = 0.5f;
constexpr float HiddenAfterSeconds = 5.0f;
constexpr Vector3 ParkingPlace(10000.0f, 0.0f, 10000.0f);

SeededRandom random{19};

} // namespace

float RagdollForceOf(float force) {
    const GlobalConfig& config = *GlobalConfig::Instance();
    return Math::Clamp(force * config.RagdollMultiplier, 0.0f, config.RagdollMaximumForce);
}

REFLECT(Ragdoll, type) {
    type.FIELD(RagdollRoot);
}

void Ragdoll::WhenCreated() {
    if (const auto animator = GetComponent<Animator>()) {
        // A running animator would write its poses over the bones that physics moves.
        animator->SetEnabled(false);
    }
    _Pelvis = TransformUtils::FindChildRecursive(GetTransform(), "Bip001 Pelvis");
}

void Ragdoll::CollectBindings(Transform& bone) {
    const auto body = bone.GetComponent<Rigidbody>();
    if (const auto collider = bone.GetComponent<Collider>(); body && collider) {
        // The layer has to be read before SetRagdollEnabled first changes it, as this is the only
        // record of it.
        _Bindings.push_back({bone.GetSceneObject().Layer(), body, collider});
        if (Strings::EqualsIgnoreCase(bone.Name(), "Bip001 Head")) {
            _Head = body;
        }
    }
    for (Transform* child : bone.ChildrenInPlace()) {
        CollectBindings(*child);
    }
}

void Ragdoll::SetRagdollEnabled(bool enabled) {
    if (_Bindings.empty()) {
        CollectBindings(*RagdollRoot);
    }
    // The state starts unset, which equals neither true nor false, so the first call is applied
    // even when it switches off. Later calls with the same value do nothing.
    if (std::exchange(_RagdollEnabled, enabled) == enabled) {
        return;
    }
    for (const Binding& binding : _Bindings) {
        binding.RagdollRigidbody->GetSceneObject().SetLayer(enabled ? EngineLayers::Ragdoll : binding.Layer);
        binding.RagdollRigidbody->IsKinematic = !enabled;
        binding.RagdollRigidbody->UseGravity = enabled;
        binding.RagdollCollider->SetEnabled(enabled);
    }
    _LastRootPosition = RagdollRoot->Position();
    _RestingDuration = 0.0f;
}

bool Ragdoll::IsRagdollResting() const {
    return !RagdollEnabled() || _RestingDuration > RestingSeconds;
}

void Ragdoll::AddForce(Vector3 direction, float force) {
    const float strength = RagdollForceOf(force);
    // NaN passes through comparisons unnoticed and would spoil the motion of every body it was
    // added to.
    if (std::isnan(strength)) {
        return;
    }
    for (const Binding& binding : _Bindings) {
        // With a unit direction and a strength of 100, each bone gets a push of 90 to 110, which
        // becomes an impulse of about 2 and an opposite torque of about 4.
        const Vector3 push =
            direction * ZSystemRandomExtension::Range(random, 1.0f - ForceSpread, 1.0f + ForceSpread) * strength;
        binding.RagdollRigidbody->AddTorque(-push * TorqueShare, EForceMode::Impulse);
        binding.RagdollRigidbody->AddForce(push * ForceShare, EForceMode::Impulse);
    }
}

void Ragdoll::WhenUpdated() {
    if (_Hiding) {
        Sink();
    } else if (RagdollEnabled()) {
        TrackMotion();
        if (IsRagdollResting()) {
            // Bodies must be kinematic before Sink moves the root, or physics would go on moving
            // them by itself.
            SetRagdollEnabled(false);
            // Zero already means hiding, since WhenUpdated tests for a value and not for its size.
            _Hiding = 0.0f;
        }
    }
}

Transform& Ragdoll::WatchedBone() const {
    // A skeleton without a pelvis is watched at its first body.
    if (_Pelvis) {
        return *_Pelvis;
    }
    return _Bindings.empty() ? *RagdollRoot : _Bindings.front().RagdollRigidbody->GetTransform();
}

void Ragdoll::TrackMotion() {
    const Vector3 position = WatchedBone().Position();
    // The stored position is replaced on every call, so this compares neighbouring frames, not the
    // distance from where the rest began.
    if ((position - std::exchange(_LastRootPosition, position)).SqrMagnitude() >= Math::Square(RestingDistance)) {
        _RestingDuration = 0.0f;
        return;
    }
    _RestingDuration += Time::DeltaTime();
    if (_Head) {
        // Two seconds of rest add about 6 to each drag. Movement resets the timer but leaves the
        // added drag in place.
        _Head->Drag += Time::DeltaTime() * HeadDragGrowth;
        _Head->AngularDrag += Time::DeltaTime() * HeadDragGrowth;
    }
}

void Ragdoll::Sink() {
    *_Hiding += Time::DeltaTime();
    if (*_Hiding >= SinkDelay) {
        // Sinking starts after 1 second, reaches its full 0.3 per second about 2 seconds later,
        // and has covered roughly 0.9 when the model is hidden after 5.
        _HideAccel = Math::Clamp01(_HideAccel + Time::DeltaTime() * SinkAcceleration);
        GetTransform().Translate(Vector3::Down * (SinkSpeed * Time::DeltaTime() * _HideAccel), ESpace::World);
    }
    if (*_Hiding > HiddenAfterSeconds) {
        GetSceneObject().SetActive(false);
        GetTransform().SetPosition(ParkingPlace);
    }
}

} // namespace Vantreel
