/*
 * Turns the aim position or an actor of the context into a direction, and shortens paths so that
 * they do not run past their goal. `CalculateDirection` gives an empty result when the aim or the
 * actor it needs is absent. `ClampToAim` picks the goal and leaves the arithmetic to
 * `OvershootClamp`. The one state kept between calls is the random generator.
 */
#include "game/skills/SkillUtils.h"

#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "game/actors/Actor.h"

namespace Vantreel::SkillUtils {

namespace {

// Compared with a squared length, so an aim position less than 0.1 from the origin counts as none.
constexpr float MinSqrAimPosition = 0.01f;
constexpr float MinPathLength = 0.001f;

// Shared by all random directions and seeded with a constant, so each draw depends on how many
// came before it.
SeededRandom DirectionRandom{26};

std::optional<Vector3> Normalized(bool isKnown, Vector3 direction) {
    return isKnown ? std::optional(direction.Normalized()) : std::nullopt;
}

} // namespace

bool HasAimPosition(const OperationContext& context) {
    return context.SkillAimPosition.SqrMagnitude() >= MinSqrAimPosition;
}

std::optional<Vector3> CalculateDirection(Vector3 fromPosition, Vector3 currentForward, ESkillDirection direction,
                                          EContextActor actor, const OperationContext& context) {
    const Actor* const other = context.Get(actor).Get();
    // Without an actor the zero is never used as a direction, because the cases below test `other`
    // first.
    const Vector3 toOther = other ? other->Position() - fromPosition : Vector3::Zero;
    switch (direction) {
    case ESkillDirection::ToAimPos:
        return Normalized(HasAimPosition(context), context.SkillAimPosition - fromPosition);
    case ESkillDirection::AwayFromAimPos:
        return Normalized(HasAimPosition(context), fromPosition - context.SkillAimPosition);
    case ESkillDirection::ToActor:
        return Normalized(other, toOther);
    case ESkillDirection::AwayFromActor:
        return Normalized(other, -toOther);
    case ESkillDirection::ActorFacingDirection:
        return other ? std::optional(other->GetTransform().Forward()) : std::nullopt;
    case ESkillDirection::Random:
        return ZSystemRandomExtension::OnUnitSphere(DirectionRandom);
    case ESkillDirection::DontChange:
        return currentForward.Normalized();
    }
    // Reached only by a value outside the enumeration.
    return Vector3::Zero;
}

Vector3 OvershootClamp(Vector3 from, Vector3 to, Ref<Actor> actor, float radius) {
    // The bodies touch when their centres are both radii apart.
    return actor ? OvershootClamp(from, to, actor->Position(), actor->Radius() + radius) : to;
}

Vector3 OvershootClamp(Vector3 from, Vector3 to, Vector3 target, float radius) {
    const float length = Vector3::Distance(from, to);
    // Too short to divide by, so the path keeps its end.
    if (length < MinPathLength) {
        return to;
    }
    // From 0 to 10 with the target at 6 and a radius of 1, the room is 5 and the path ends at 5. A
    // start already within the radius has no room and stays where it is.
    const float room = std::max(Vector3::Distance(from, target) - radius, 0.0f);
    return from + (to - from) / length * std::min(length, room);
}

Vector3 ClampToAim(Vector3 from, Vector3 to, ESkillDirection direction, EContextActor actor,
                   const OperationContext& context, float radius) {
    switch (direction) {
    case ESkillDirection::ToAimPos:
        // Radius 0 lets the body's centre reach the aim position itself.
        return OvershootClamp(from, to, context.SkillAimPosition, 0.0f);
    case ESkillDirection::ToActor:
        return OvershootClamp(from, to, context.Get(actor), radius);
    default:
        return to;
    }
}

} // namespace Vantreel::SkillUtils
