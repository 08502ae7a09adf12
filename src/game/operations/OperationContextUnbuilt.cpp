#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/operations/OperationContext.h"

namespace Vantreel {

[[gnu::weak]] const OperationContext OperationContext::None;

// The default has the `Id` 0, which means no tag, so it is not unique.
[[gnu::weak]] auto HitTag::NewUnique() -> HitTag {
    NotBuiltYet("HitTag::NewUnique");
    return {};
}

// Sets no actor and leaves `_IsSet` false, so `IsNone` holds for the result.
[[gnu::weak]] OperationContext::OperationContext(Ref<Actor>) {
    NotBuiltYet("OperationContext::OperationContext");
}

[[gnu::weak]] OperationContext::OperationContext(Ref<Actor>, const SkillAim&) {
    NotBuiltYet("OperationContext::OperationContext");
}

[[gnu::weak]] auto OperationContext::Get(EContextActor) const -> Ref<Actor> {
    NotBuiltYet("OperationContext::Get");
    return {};
}

[[gnu::weak]] auto OperationContext::UpdateAim(const SkillAim&) const -> OperationContext {
    NotBuiltYet("OperationContext::UpdateAim");
    return {};
}

[[gnu::weak]] auto OperationContext::RunOn(Ref<Actor>) const -> OperationContext {
    NotBuiltYet("OperationContext::RunOn");
    return {};
}

[[gnu::weak]] auto OperationContext::SetTarget(Ref<Actor>) const -> OperationContext {
    NotBuiltYet("OperationContext::SetTarget");
    return {};
}

[[gnu::weak]] auto OperationContext::BoostLevel() const -> int {
    NotBuiltYet("OperationContext::BoostLevel");
    return {};
}

[[gnu::weak]] auto OperationContext::SkillTag() const -> Vantreel::SkillTag {
    NotBuiltYet("OperationContext::SkillTag");
    return {};
}

[[gnu::weak]] auto OperationContext::ToString() const -> std::string {
    NotBuiltYet("OperationContext::ToString");
    return {};
}

} // namespace Vantreel
