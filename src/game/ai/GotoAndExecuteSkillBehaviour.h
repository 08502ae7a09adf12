#pragma once

#include "game/actors/AgentBehaviour.h"
#include "game/skills/SkillExecuteArgs.h"

namespace Vantreel {

/// How a request to go and execute a skill has ended.
ENUM(GotoAndExecuteSkillResult, None, Success, Overwritten, Canceled, TargetLost, SkillFailed, NoNonBlockedNeighbour,
     Deactivated, NeedsMoveTo);

/// A request to use a skill on something that may still be out of reach.
struct GotoAndExecuteSkillArgs {
    SkillExecuteArgs ExecuteArgs;
    Shared<Vantreel::Skill> Skill;
    /// Without it, an aim that is out of reach ends the request with `NeedsMoveTo`.
    bool MoveIntoRange = false;
    /// Called once. It may make the next request.
    Callback<void(GotoAndExecuteSkillResult)> Finished;
};

/// Runs the agent into a skill's range, turns it and executes the skill. Every agent has one, in a decision of its own.
class GotoAndExecuteSkillBehaviour final : public Agent::AgentBehaviour {
public:
    /// Ends a pending request with `Overwritten`.
    void GotoAndExecute(const GotoAndExecuteSkillArgs& args);
    /// `force` makes no difference.
    void Cancel(bool force);

    bool HasSkillToExecute() const { return _Request.Skill != nullptr; }
    Shared<Skill> GetSkill() const { return _Request.Skill; }
    GotoAndExecuteSkillResult LastResult() const { return _LastResult; }

private:
    bool IsRunnable() override;
    void OnActivate() override;
    void OnUpdate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

    bool IsInReach() const;
    void Approach();
    void TurnAndExecute();
    void Finish(GotoAndExecuteSkillResult result);

    GotoAndExecuteSkillArgs _Request;
    GotoAndExecuteSkillResult _LastResult = GotoAndExecuteSkillResult::None;
};

} // namespace Vantreel
