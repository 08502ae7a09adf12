/*
 * Gives weak definitions of the methods that GotoAndExecuteSkillBehaviour declares without a body,
 * each passing its own name to NotBuiltYet. When a strong definition of the same method is linked
 * in as well, the linker takes that one and drops the weak one without a duplicate symbol error.
 * The signatures must follow the header, or this stops compiling.
 */
#include "game/ai/GotoAndExecuteSkillBehaviour.h"

namespace Vantreel {

[[gnu::weak]] void GotoAndExecuteSkillBehaviour::GotoAndExecute(const GotoAndExecuteSkillArgs&) {
    NotBuiltYet("GotoAndExecuteSkillBehaviour::GotoAndExecute");
}

[[gnu::weak]] void GotoAndExecuteSkillBehaviour::Cancel(bool) {
    NotBuiltYet("GotoAndExecuteSkillBehaviour::Cancel");
}

[[gnu::weak]] auto GotoAndExecuteSkillBehaviour::IsRunnable() -> bool {
    NotBuiltYet("GotoAndExecuteSkillBehaviour::IsRunnable");
    // An empty initializer is false for a bool, so the behaviour would not be runnable if the call
    // above returns.
    return {};
}

[[gnu::weak]] void GotoAndExecuteSkillBehaviour::OnActivate() {
    NotBuiltYet("GotoAndExecuteSkillBehaviour::OnActivate");
}

[[gnu::weak]] void GotoAndExecuteSkillBehaviour::OnUpdate() {
    NotBuiltYet("GotoAndExecuteSkillBehaviour::OnUpdate");
}

[[gnu::weak]] void GotoAndExecuteSkillBehaviour::OnDeactivate() {
    NotBuiltYet("GotoAndExecuteSkillBehaviour::OnDeactivate");
}

[[gnu::weak]] void GotoAndExecuteSkillBehaviour::OnDestroy() {
    NotBuiltYet("GotoAndExecuteSkillBehaviour::OnDestroy");
}

[[gnu::weak]] auto GotoAndExecuteSkillBehaviour::IsInReach() const -> bool {
    NotBuiltYet("GotoAndExecuteSkillBehaviour::IsInReach");
    return {};
}

[[gnu::weak]] void GotoAndExecuteSkillBehaviour::Approach() {
    NotBuiltYet("GotoAndExecuteSkillBehaviour::Approach");
}

[[gnu::weak]] void GotoAndExecuteSkillBehaviour::TurnAndExecute() {
    NotBuiltYet("GotoAndExecuteSkillBehaviour::TurnAndExecute");
}

[[gnu::weak]] void GotoAndExecuteSkillBehaviour::Finish(GotoAndExecuteSkillResult) {
    NotBuiltYet("GotoAndExecuteSkillBehaviour::Finish");
}

} // namespace Vantreel
