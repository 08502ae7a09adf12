#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIListElement.h"

namespace Vantreel {

ENUM(EKickVoteState, NotVoted, VoteToKick, VoteAgainstKick);

/// One vote on a kick.
struct VoteForKickStatusData {
    EKickVoteState VoteState = EKickVoteState::NotVoted;
};

/// Shows one vote on a kick: none yet, for or against.
class VoteForKickStatusListElement final : public UIListElement<VoteForKickStatusData> {
    REFLECTED(VoteForKickStatusListElement, UIListElement<VoteForKickStatusData>);

public:
    using Data = VoteForKickStatusData;
    using EVoteState = EKickVoteState;

    ActivityStateProperty<EVoteState> VoteState;

    EVoteState Shown() const { return _VoteState.State(); }

protected:
    void WhenCreated() override;
    void SetModel(const Data& model) override;

private:
    Data _Model;
    ActivityState<EVoteState> _VoteState;
};

} // namespace Vantreel
