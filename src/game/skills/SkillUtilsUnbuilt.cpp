#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/skills/SkillUtils.h"

namespace Vantreel {

[[gnu::weak]] auto SkillUtils::HasAimPosition(const OperationContext&) -> bool {
    NotBuiltYet("SkillUtils::HasAimPosition");
    return {};
}

[[gnu::weak]] auto SkillUtils::CalculateDirection(Vector3, Vector3, ESkillDirection, EContextActor,
                                                  const OperationContext&) -> std::optional<Vector3> {
    NotBuiltYet("SkillUtils::CalculateDirection");
    return {};
}

[[gnu::weak]] auto SkillUtils::OvershootClamp(Vector3, Vector3, Ref<Actor>, float) -> Vector3 {
    NotBuiltYet("SkillUtils::OvershootClamp");
    return {};
}

[[gnu::weak]] auto SkillUtils::OvershootClamp(Vector3, Vector3, Vector3, float) -> Vector3 {
    NotBuiltYet("SkillUtils::OvershootClamp");
    return {};
}

[[gnu::weak]] auto SkillUtils::ClampToAim(Vector3, Vector3, ESkillDirection, EContextActor, const OperationContext&,
                                          float) -> Vector3 {
    NotBuiltYet("SkillUtils::ClampToAim");
    return {};
}

} // namespace Vantreel
