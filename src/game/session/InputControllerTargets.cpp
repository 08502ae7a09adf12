/*
 * Finds what lies under a screen point, by sending a ray from the main camera to the floor and
 * into the physics layers. UpdateFloorPoint and GetTargetObject store their results in
 * _NextInputValue, for the gesture handlers to publish later. Enemies are looked for first, in a
 * sphere around the floor point, and the other layers are then tried one by one along the ray.
 */
#include "app/config/GlobalConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "framework/math/CollisionMath.h"
#include "game/EngineLayers.h"
#include "game/building/Trap.h"
#include "game/session/ITapableFX.h"
#include "game/session/InputController.h"

namespace Vantreel {

namespace {

constexpr float RayLength = 5000.0f;
/// More enemies than fit under a finger.
constexpr std::size_t MostEnemies = 64;

std::optional<Vector3> FloorPointOf(const Ray& ray) {
    return CollisionMath::GetFloorPoint(ray.Origin, ray.Direction);
}

// Looks one level up only: a part directly below a Trap selects that trap, anything else selects
// itself.
Ref<Transform> SelectTrapParent(Transform& part) {
    const Ref<Transform> parent = part.Parent();
    return parent && parent->GetComponent<Trap>() ? parent : Ref(&part);
}

} // namespace

std::optional<Vector3> InputController::GetFloorPointFromScreenPoint(Vector2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? FloorPointOf(camera->ScreenPointToRay(screenPoint)) : std::nullopt;
}

std::optional<Vector3> InputController::GetFloorPointFromViewportPoint(Vector2 viewportPoint) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? FloorPointOf(camera->ViewportPointToRay(viewportPoint)) : std::nullopt;
}

void InputController::UpdateFloorPoint(Vector2 screenPoint) {
    // A ray that misses the floor leaves the last good point in place.
    _NextInputValue.FloorPoint = GetFloorPointFromScreenPoint(screenPoint).value_or(_NextInputValue.FloorPoint);
}

void InputController::GetTargetObject(Vector2 screenPoint, EPointing pointing) {
    const auto select = [this](Ref<Transform> object, Vector3 point) {
        _NextInputValue.InputObject = object;
        _NextInputValue.InputPoint = point;
    };
    // Clears the old target first, so that a miss on all layers leaves no object. The point falls
    // back to zero here, unlike FloorPoint.
    select(nullptr, GetFloorPointFromScreenPoint(screenPoint).value_or(Vector3::Zero));
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }

    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // One layer per cast makes the order of the tests below decide, not the distance: an overlay
    // wins over a buildable in front of it.
    const auto cast = [&ray](int layer) { return Physics::Raycast(ray, RayLength, LayerMask::Of(layer)); };
    if (const Ref<Transform> enemy = FindEnemy(ray)) {
        // The enemy's own position is used, because the sphere search yields no hit point.
        select(enemy, enemy->Position());
    } else if (const auto overlay = cast(EngineLayers::BuildableOverlay)) {
        select(SelectTrapParent(overlay->Collider->GetTransform()), overlay->Point);
    } else if (const auto buildable = cast(EngineLayers::Buildable)) {
        select(SelectTrapParent(buildable->Collider->GetTransform()), buildable->Point);
    } else if (const auto widget = cast(EngineLayers::UIWorldOverlay)) {
        select(widget->Collider->GetTransform(), widget->Point);
    } else if (const auto scenery = pointing == EPointing::Tap ? cast(EngineLayers::Tapable) : std::nullopt) {
        // Reached for taps only, so the repeated calls of a resting touch do not replay the
        // effect.
        select(scenery->Collider->GetTransform(), scenery->Point);
        if (const auto effect = scenery->Collider->GetComponent<ITapableFX>()) {
            effect->PlayTapFX(scenery->Point);
        }
    }
}

Ref<Transform> InputController::FindEnemy(const Ray& ray) const {
    const std::optional<Vector3> floorPoint = FloorPointOf(ray);
    if (!floorPoint) {
        return nullptr;
    }
    std::array<Ref<Collider>, MostEnemies> colliders;
    // Moves the centre back along the ray: with the floor point at (0, 0, 0), direction (0, -1, 0)
    // and an offset of 1, it is (0, 1, 0).
    const Vector3 centre = *floorPoint - ray.Direction * _Config->InputTapDetectionOffset;
    const int count = Physics::OverlapSphere(centre, _Config->InputTapDetectionRadius, colliders,
                                             LayerMask::Of(EngineLayers::EnemySkillCollider));
    // Taking the minimum of an empty range is undefined, so this check has to come first.
    if (count == 0) {
        return nullptr;
    }
    // Distance is taken from the floor point, not from the shifted centre.
    const Ref<Collider> nearest = std::ranges::min(std::span(colliders.data(), count), {}, [&](Ref<Collider> collider) {
        return (collider->GetTransform().Position() - *floorPoint).SqrMagnitude();
    });
    const Ref<Transform> owner = nearest->GetTransform().Parent();
    // The collider sits on a child of the actor. If the nearest one has no such parent, the next
    // nearest is not tried and the search goes on to the layers.
    return owner && owner->GetComponent<Actor>() ? owner : nullptr;
}

} // namespace Vantreel
