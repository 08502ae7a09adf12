/*
 * Tells a jumping agent whether an obstacle may be crossed, whether the agent is within its width,
 * and in which direction it would cross.
 */
#include "game/ai/behaviours/Jumpable.h"

#include "game/building/Barricade.h"

namespace Vantreel {

REFLECT(JumpableConfig, type) {
    type.FIELD(ObstacleJumpDimensions);
}

REFLECT(Jumpable, type) {
    type.FIELD(Config);
}

void Jumpable::WhenStarted() {
    if (const Ref<Transform> parent = GetTransform().Parent()) {
        _BarricadeActor = parent->GetComponentInParent<Barricade>();
    }
}

bool Jumpable::IsBarricadeJumpable() const {
    return !_BarricadeActor || _BarricadeActor->Health() > 0.0f;
}

bool Jumpable::IsInFront(Vector3 jumperPos) const {
    constexpr float SideMargin = 0.5f;

    const Transform& obstacle = GetTransform();
    const float sideways = Vector3::Dot(obstacle.Position() - jumperPos, obstacle.Right());
    return std::abs(sideways) <= obstacle.LocalScale().x / 2.0f + SideMargin;
}

// Picks the direction by the jumper's side: from z -2, an unrotated obstacle at 0 gives a dot
// product of 2 and so `forward`; from z 2 it gives `-forward`.
Vector3 Jumpable::GetForward(Vector3 jumperPos) const {
    const Vector3 forward = GetTransform().Forward();
    return Vector3::Dot(GetTransform().Position() - jumperPos, forward) > 0.0f ? forward : -forward;
}

} // namespace Vantreel
