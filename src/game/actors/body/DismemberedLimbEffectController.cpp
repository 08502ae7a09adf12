/*
 * Runs a severed limb as an effect, first under physics and then sinking without it.
 * InitializeEffect has to come first, since it fetches the body, colliders and materials that the
 * other calls use. PlayEffect resets the timers and switches physics on, and StopEffect switches
 * it off. UpdateEffect reads that switch to choose between sinking and the twitch and puddle
 * timers.
 */
#include "game/actors/body/DismemberedLimbEffectController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "framework/core/SeededRandom.h"
#include "framework/effects/EffectParameterCollection.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "game/actors/Actor.h"
#include "game/actors/body/BloodPuddleManager.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {
namespace {

constexpr std::string_view FreezeKeyword = "VANT_ENABLE_FREEZE";
constexpr float Mass = 10.0f;
constexpr float Drag = 0.4f;
/// In whole seconds.
constexpr int EarliestFirstTwitch = 2;
constexpr int EarliestNextTwitch = 3;
constexpr int LatestTwitch = 14;
constexpr float TwitchSpeed = 2.5f;
constexpr float TwitchTorque = 8.0f;
constexpr float PuddleInterval = 0.1f;
/// A limb that has slid this far smears its puddle, and takes a new bearing after this far.
constexpr float SmearDistance = 0.01f;
constexpr float BearingDistance = 0.1f;
constexpr float SinkSpeed = 0.5f;

// One fixed-seed generator serves all limbs, so each draw shifts what the next limb gets.
SeededRandom random{48};

float DrawTwitchDelay(int earliest) {
    return static_cast<float>(ZSystemRandomExtension::Range(random, earliest, LatestTwitch + 1));
}

} // namespace

REFLECT(DismemberedLimbEffectController, type) {}

void DismemberedLimbEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = args.StopOrder = args.UpdateOrder = EffectCallOrder::Normal;
    _Rigidbody = GetComponent<Rigidbody>();
    _Rigidbody->Mass = Mass;
    _Rigidbody->Drag = _Rigidbody->AngularDrag = Drag;
    _Colliders = GetComponentsInChildren<Collider>(EInactive::Include);
    if (const auto renderer = GetComponentInChildren<Renderer>(EInactive::Include)) {
        _Materials = renderer->GetMaterials();
    }
}

void DismemberedLimbEffectController::PlayEffect() {
    _NextImpulseTime = DrawTwitchDelay(EarliestFirstTwitch);
    _Collision = false;
    _PuddleTime = 0.0f;
    _PrevPosition = GetTransform().Position();
    if (const auto actor = Parameters().TryGetObject<Actor>(EffectParameterNames::SelfActor)) {
        for (const Ref<Material>& material : _Materials) {
            // Set both ways, because the materials are kept between plays and a keyword from an
            // earlier frozen play would stay on.
            actor->IsFrozen() ? material->EnableKeyword(FreezeKeyword) : material->DisableKeyword(FreezeKeyword);
        }
        if (actor->IsFrozen()) {
            // Frame times are far too small to count this down, so a frozen limb doesn't twitch.
            // It has to follow the draw above, which would overwrite it.
            _NextImpulseTime = std::numeric_limits<float>::max();
        }
    }
    SetSimulated(true);
}

void DismemberedLimbEffectController::StopEffect(bool) {
    SetSimulated(false);
}

void DismemberedLimbEffectController::SetSimulated(bool simulated) {
    _IsSimulated = simulated;
    for (const Ref<Collider>& collider : _Colliders) {
        collider->SetEnabled(simulated);
    }
    _Rigidbody->IsKinematic = !simulated;
    _Rigidbody->UseGravity = simulated;
}

void DismemberedLimbEffectController::UpdateEffect() {
    if (!_IsSimulated) {
        // The body is kinematic and its colliders are off by now, so nothing holds the limb up as
        // it is moved through the ground.
        GetTransform().Translate(Vector3::Down * (SinkSpeed * Time::DeltaTime()), ESpace::World);
        return;
    }
    if ((_NextImpulseTime -= Time::DeltaTime()) <= 0.0f) {
        Twitch();
        _NextImpulseTime = DrawTwitchDelay(EarliestNextTwitch);
    }
    // The timer runs only during contact. It starts at zero, so the first touch bleeds at once,
    // and later puddles follow every 0.1 seconds.
    if (_Collision && (_PuddleTime -= Time::DeltaTime()) <= 0.0f) {
        _PuddleTime = PuddleInterval;
        LeavePuddle();
    }
    // Checked after LeavePuddle, which needs the old bearing to work out its trail.
    if (Vector3::Distance(GetTransform().Position(), _PrevPosition) > BearingDistance) {
        _PrevPosition = GetTransform().Position();
    }
}

void DismemberedLimbEffectController::Twitch() const {
    // Twice up plus a unit vector is never shorter than 1, so it can be normalised, and it leans
    // at most 30 degrees from the vertical.
    const Vector3 direction = (2.0f * Vector3::Up + ZSystemRandomExtension::OnUnitSphere(random)).Normalized();
    // An impulse is divided by the mass, so multiplying by it here makes the change of speed 2.5
    // whatever the limb weighs.
    _Rigidbody->AddForce(direction * _Rigidbody->Mass * TwitchSpeed, EForceMode::Impulse);
    _Rigidbody->AddRelativeTorque(ZSystemRandomExtension::OnUnitSphere(random) * _Rigidbody->Mass * TwitchTorque);
}

void DismemberedLimbEffectController::LeavePuddle() const {
    // Points from the limb back to its last bearing, with height dropped so that a falling limb
    // doesn't count as sliding.
    const Vector3 trail = (_PrevPosition - GetTransform().Position()).WithY(0.0f);
    if (trail.SqrMagnitude() <= Math::Square(SmearDistance)) {
        BloodPuddleManager::Emit(_Rigidbody->Position());
    } else {
        BloodPuddleManager::Emit(_Rigidbody->WorldCenterOfMass(), trail);
    }
}

} // namespace Vantreel
