#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/island/IslandObjects.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine

namespace Vantreel {

struct ErrorResponse;
class LocalizeTextAssigner;

/// The player on whose kick the dialog asks for a vote.
struct KickPlayerDialogData {
    std::string PlayerId{};
    std::string PlayerName{};
    /// The number of camps on the island.
    int PlayerInIslandCount = 0;
    /// None when no vote runs.
    std::optional<KickVote> KickVoting{};
};

/// Lets the player vote on kicking another player off the island, with the vote's time left and the player's own
/// vote. It refreshes itself every second.
class KickPlayerDialog final : public UIMenu<KickPlayerDialog, KickPlayerDialogData> {
    REFLECTED(KickPlayerDialog, UIMenu<KickPlayerDialog, KickPlayerDialogData>);

public:
    using Data = KickPlayerDialogData;

    ENUM(EState, NeedVote, InstantKick, AlreadyVotedKick, AlreadyVotedNotKick);
    /// With fewer camps a single vote kicks.
    static constexpr int MinPlayersForVote = 3;

    ActivityStateProperty<EState> State;
    Ref<LocalizeTextAssigner> Message;
    std::vector<Ref<LocalizeTextAssigner>> PlayerName;
    Ref<LocalizeTextAssigner> VoteTimeLeft;
    Ref<Image> VoteTimeRemainingBar;

    const Data& GetData() const { return _Data; }
    EState Layout() const { return _State.State(); }

    void Refresh();
    void EXTERN_OnYesClicked();
    void EXTERN_OnNoClicked();

protected:
    void OnShowing(const Data& data) override;
    void OnHidden() override;
    void WhenCreated() override;

private:
    void Vote(bool kick);
    void OnVoted();
    void OnVoteFaled(const Shared<ErrorResponse>& error);
    void ReadVoteFromIsland();
    Routine RefreshEverySecond();

    ActivityState<EState> _State;
    Data _Data;
    RoutineHandle _Refreshing;
};

} // namespace Vantreel
