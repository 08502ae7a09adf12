/*
 * Weak definitions of the methods of `SkillSweepingShape` and `PenetrationCounter`. The linker
 * prefers a strong definition of the same signature; without one, a call ends here and hands the
 * method's name to `NotBuiltYet`.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/skills/SkillSweepingShape.h"

namespace Vantreel {

[[gnu::weak]] void SkillSweepingShape::Cast(Vector3, Vector3) {
    NotBuiltYet("SkillSweepingShape::Cast");
}

[[gnu::weak]] auto SkillSweepingShape::Cast(Vector3, Vector3, const CompiledActorFilter&) -> bool {
    NotBuiltYet("SkillSweepingShape::Cast");
    // `{}` is false here, which would read as nothing met.
    return {};
}

[[gnu::weak]] void SkillSweepingShape::DetectOverlapping(Vector3) {
    NotBuiltYet("SkillSweepingShape::DetectOverlapping");
}

[[gnu::weak]] void SkillSweepingShape::DetectAlong(const Ray&, float) {
    NotBuiltYet("SkillSweepingShape::DetectAlong");
}

[[gnu::weak]] void SkillSweepingShape::Detect(Collider&) {
    NotBuiltYet("SkillSweepingShape::Detect");
}

[[gnu::weak]] auto PenetrationCounter::TryPenetrate(Ref<Actor>, const OperationContext&) -> bool {
    NotBuiltYet("PenetrationCounter::TryPenetrate");
    return {};
}

} // namespace Vantreel
