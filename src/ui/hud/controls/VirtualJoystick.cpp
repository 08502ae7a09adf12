/*
 * Turns a finger on the pad into a direction, with the knob placed to match, and picks a zombie
 * for the hero's attack. A press runs through the same code as a drag, and a release sets
 * direction and knob back to zero. The attack button stores the result of FindAttackTarget as the
 * hero's aim, and the next search starts from that aim.
 */
#include "ui/hud/controls/VirtualJoystick.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "game/EngineLayers.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/Zombie.h"

namespace Vantreel {

namespace {

/// Of the pad's size.
constexpr float KnobTravel = 0.4f;
/// Metres by which a better aligned zombie may be farther off than the best so far.
constexpr float DistanceAllowance = 1.0f;

/// A zombie as the hero sees it.
struct Candidate {
    Ref<Zombie> Target;
    /// The cosine of its angle to the hero's facing.
    float Alignment = 0.0f;
    float Distance = Math::MaxFloat;
};

// The offset is taken in three dimensions, so a difference in height counts in both results.
Candidate Measure(const Hero& hero, Ref<Zombie> zombie) {
    const Vector3 offset = zombie->Position() - hero.Position();
    return {zombie, Vector3::Dot(hero.GetTransform().Forward(), offset.Normalized()), offset.Magnitude()};
}

// Looks on the rigidbody, so each collider of one body leads to the same zombie.
Ref<Zombie> ZombieOf(const Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    return body ? body->GetComponent<Zombie>() : nullptr;
}

} // namespace

REFLECT(VirtualJoystick, type) {
    type.FIELD(JoystickImage).FIELD(RunningThreshold).FIELD(InputScale);
    type.FIELD(TargetFindRadius).FIELD(AttackAngleThresholdCosAngle);
    type.HANDLER(OnAttackPressed).HANDLER(OnSpecial1Pressed).HANDLER(OnSpecial2Pressed);
}

void VirtualJoystick::WhenStarted() {
    InputDirection = Vector3::Zero;
    Instance = this;
}

void VirtualJoystick::OnDrag(PointerEventData& event) {
    const Ref<RectTransform> pad = RectTransformOf(*this);
    if (!pad) {
        return;
    }
    event.Use();

    const Vector2 size = pad->SizeDelta();
    const Vector2 point =
        RectUtility::ScreenPointToLocalPoint(*pad, event.Position, event.PressCamera).value_or(Vector2());
    // On a pad 200 wide, a point 50 to the right gives x = 0.5 and puts the knob 40 out. The clamp
    // holds corners and points beyond the pad to a length of 1.
    InputDirection = Vector3::ClampMagnitude({point.x * 2.0f / size.x, 0.0f, point.y * 2.0f / size.y}, 1.0f);
    PlaceKnob(Vector2(InputDirection.x * size.x, InputDirection.z * size.y) * KnobTravel);
}

void VirtualJoystick::OnPointerDown(PointerEventData& event) {
    OnDrag(event);
    event.Use();
}

void VirtualJoystick::OnPointerUp(PointerEventData& event) {
    InputDirection = Vector3::Zero;
    PlaceKnob(Vector2::Zero);
    event.Use();
}

void VirtualJoystick::PlaceKnob(Vector2 position) const {
    if (JoystickImage) {
        RectTransformOf(*JoystickImage)->SetAnchoredPosition(position);
    }
}

void VirtualJoystick::OnAttackPressed() {
    if (const Ref<Hero> hero = Hero::Player()) {
        // If no zombie qualifies, this clears the aim; the attack is counted all the same.
        hero->SetAutoAttackTarget(FindAttackTarget());
        ++AttackCounter;
    }
}

void VirtualJoystick::OnSpecial1Pressed() {
    if (const Ref<Hero> hero = Hero::Player()) {
        hero->SetAutoAttackTarget(nullptr);
    }
}

Ref<Zombie> VirtualJoystick::FindAttackTarget() const {
    const Ref<Hero> hero = Hero::Player();
    if (!hero) {
        return nullptr;
    }

    Candidate best;
    const auto consider = [&](Ref<Zombie> zombie) {
        const Candidate candidate = Measure(*hero, zombie);
        // Say the best so far is 1.5 m off with alignment 0.8. A zombie at 2.4 m with 0.9 replaces
        // it, one at 2.8 m does not, as it is beyond 2.5, and one at 0.5 m with 0.7 fails on
        // alignment. The allowance is measured from the best so far, so the order of the
        // candidates can matter.
        if (candidate.Distance <= std::min(TargetFindRadius, best.Distance + DistanceAllowance) &&
            candidate.Alignment >= std::max(AttackAngleThresholdCosAngle, best.Alignment)) {
            best = candidate;
        }
    };

    // The present aim is kept by the cone alone; others must also face the hero at least as squarely.
    if (const Ref<Zombie> aim = hero->AutoAttackTarget().As<Zombie>(); aim && aim->IsAlive() && aim->IsTargetable()) {
        const Candidate current = Measure(*hero, aim);
        if (current.Distance <= TargetFindRadius && current.Alignment >= AttackAngleThresholdCosAngle) {
            best = current;
        }
    }
    const int count = Physics::OverlapSphere(hero->Position(), TargetFindRadius, _ColliderCache,
                                             LayerMask::Of(EngineLayers::EnemySkillCollider));
    // Entries past the count do not belong to this query. A collider may touch the sphere while
    // its zombie's position lies outside, which is why consider tests the radius again.
    for (const Ref<Collider>& collider : std::span(_ColliderCache).first(static_cast<std::size_t>(count))) {
        if (const Ref<Zombie> zombie = ZombieOf(*collider)) {
            consider(zombie);
        }
    }
    return best.Target;
}

} // namespace Vantreel
