/*
 * Defines the out-of-line members of `SkillAim` as weak functions that call `NotBuiltYet` with
 * their own name, so that code using the class can link without any other definition.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/skills/SkillAim.h"

namespace Vantreel {

// An ordinary definition in the same link replaces a weak one without a duplicate symbol error.
[[gnu::weak]] SkillAim::SkillAim(ESkillAimType, Ref<Actor>, Vector3, Vector3) {
    NotBuiltYet("SkillAim::SkillAim");
}

[[gnu::weak]] auto SkillAim::ActorRef() const -> Ref<Actor> {
    NotBuiltYet("SkillAim::ActorRef");
    return {};
}

[[gnu::weak]] auto SkillAim::ActorLost() const -> bool {
    NotBuiltYet("SkillAim::ActorLost");
    return {};
}

[[gnu::weak]] auto SkillAim::Position() const -> Vector3 {
    NotBuiltYet("SkillAim::Position");
    return {};
}

[[gnu::weak]] auto SkillAim::ToString() const -> std::string {
    NotBuiltYet("SkillAim::ToString");
    return {};
}

} // namespace Vantreel
