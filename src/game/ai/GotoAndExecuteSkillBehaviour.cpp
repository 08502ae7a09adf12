/*
 * Holds one request at a time and works on it from OnUpdate: it gives up on a lost target,
 * approaches an aim out of reach, or stops, turns and executes the skill. Apart from destruction,
 * a request ends through Finish, which empties it. Without a request IsRunnable fails, so the next
 * test phase deactivates the behaviour.
 */
#include "game/ai/GotoAndExecuteSkillBehaviour.h"

#include "game/skills/Skill.h"

namespace Vantreel {

void GotoAndExecuteSkillBehaviour::GotoAndExecute(const GotoAndExecuteSkillArgs& args) {
    // The overwritten request's callback may have made another one, which must hear of its end too.
    while (HasSkillToExecute()) {
        Finish(GotoAndExecuteSkillResult::Overwritten);
    }
    _Request = args;
}

void GotoAndExecuteSkillBehaviour::Cancel(bool) {
    // Interrupts while the request still stands. If it has gone by the time Finish is called,
    // Finish does nothing.
    if (const Shared<Skill> skill = GetSkill(); skill && skill->IsActive()) {
        skill->Interrupt(ESkillInterruptFlags::AIAndInput, true);
    }
    Finish(GotoAndExecuteSkillResult::Canceled);
}

bool GotoAndExecuteSkillBehaviour::IsRunnable() {
    // An instant skill may run while the agent is incapacitated or busy. For others, a request
    // made while inactive waits, but one already being worked on ends with Deactivated.
    return HasSkillToExecute() && (_Request.Skill->IsInstant() || (!IsIncapacitated() && !IsExecutingSkill()));
}

void GotoAndExecuteSkillBehaviour::OnActivate() {
    AgentBehaviour::OnActivate();
    if (IsExecutingSkill() && ActiveSkill() != _Request.Skill) {
        InterruptActiveSkill(ESkillInterruptFlags::AIAndInput, false);
    }
}

void GotoAndExecuteSkillBehaviour::OnUpdate() {
    if (!HasSkillToExecute()) {
        return;
    }
    // Checked before the aim's position is used for range or movement.
    if (_Request.ExecuteArgs.Aim.ActorLost()) {
        Finish(GotoAndExecuteSkillResult::TargetLost);
    } else if (IsInReach()) {
        TurnAndExecute();
    } else if (_Request.MoveIntoRange) {
        Approach();
    } else {
        Finish(GotoAndExecuteSkillResult::NeedsMoveTo);
    }
}

void GotoAndExecuteSkillBehaviour::OnDeactivate() {
    AgentBehaviour::OnDeactivate();
    // Reaches only a request still pending; after a success it is already empty.
    Finish(GotoAndExecuteSkillResult::Deactivated);
}

void GotoAndExecuteSkillBehaviour::OnDestroy() {
    // Empties the request without calling Finished.
    Skill::ActorInterface::OnDestroy(std::exchange(_Request, {}).Skill);
}

bool GotoAndExecuteSkillBehaviour::IsInReach() const {
    const SkillAim& aim = _Request.ExecuteArgs.Aim;
    if (!_Request.Skill->IsInRange(aim)) {
        return false;
    }
    const Ref<Actor> target = aim.ActorRef();
    // A zombie behind a blocker counts as out of reach even within range, so the agent keeps
    // approaching. Other targets need only the range.
    return !(target && target->IsZombie() && IsPathBlocked(Position(), aim.Position(), ELevelLayer::Default));
}

void GotoAndExecuteSkillBehaviour::Approach() {
    const Vector3 goal = _Request.ExecuteArgs.Aim.Position();
    SetIsRunning(true);
    // If no move to the goal can be made, tries the straight direction, and stops only when both
    // fail. The request stays, so the next update tries again.
    if (MoveToGoal(goal) != MovementResult::Ok &&
        MoveInDirection((goal - Position()).Normalized()) != MovementResult::Ok) {
        StopMovement(std::nullopt, true);
    }
}

void GotoAndExecuteSkillBehaviour::TurnAndExecute() {
    if (IsMoving()) {
        StopMovement(std::nullopt, true);
    }

    // Copies, because the skill's first operations may cancel the request.
    const Shared<Skill> skill = _Request.Skill;
    const SkillExecuteArgs args = _Request.ExecuteArgs;
    // Turning may take several updates; the request stays pending until the skill accepts the
    // direction.
    if (!skill->IsTurnedTo(args.Aim)) {
        StopMovement(args.Aim.Position(), false);
        return;
    }
    const bool hasStarted = skill->Execute(args) == ESkillRequirements::None;
    Finish(hasStarted ? GotoAndExecuteSkillResult::Success : GotoAndExecuteSkillResult::SkillFailed);
}

void GotoAndExecuteSkillBehaviour::Finish(GotoAndExecuteSkillResult result) {
    if (HasSkillToExecute()) {
        _LastResult = result;
        // Emptied before the call, so that the callback can place a new request without it being
        // wiped afterwards.
        std::exchange(_Request, {}).Finished(result);
    }
}

} // namespace Vantreel
