#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class RawImage;
}

namespace Vantreel {

class LocalizeTextAsset;
class LocalizeTextAssigner;
class UIButton;
struct RequestBusyChangedSignal;

/// Why and when the player may leave.
struct LeaveIslandModel {
    bool IsLeftBehind = false;
    std::string IslandName{};
    /// Leaving is blocked until then.
    DateTime LeaveIslandPenalty{};

    LeaveIslandModel() = default;
    LeaveIslandModel(std::string islandName, DateTime leaveIslandPenalty, bool isLeftBehind)
        : IsLeftBehind(isLeftBehind), IslandName(std::move(islandName)), LeaveIslandPenalty(leaveIslandPenalty) {}
};

/// Leaving the island, by choice after a cooldown, or because the player was left behind on a finished island and
/// may try again on a new instance of it.
class LeaveIslandUI final : public UIMenu<LeaveIslandUI, LeaveIslandModel> {
    REFLECTED(LeaveIslandUI, UIMenu<LeaveIslandUI, LeaveIslandModel>);

public:
    using Model = LeaveIslandModel;

    ENUM(UIStates, CanLeave, CannotLeave, TryAgain);

    Ref<UIButton> LeaveButton;
    Ref<UIButton> TryAgainButton;
    ActivityStateProperty<UIStates> State;
    Ref<LocalizeTextAsset> _LeaveTitle;
    Ref<LocalizeTextAsset> _TryAgainTitle;
    Ref<LocalizeTextAssigner> _DescrText;
    Ref<LocalizeTextAssigner> _LeaveTime;
    Ref<RawImage> R2TImage;

    UIStates Layout() const { return _State.State(); }

    void LeaveIsand();
    void TryAgain();
    /// Refused while a leave request runs; a left-behind player who closes the dialog leaves.
    void Close() override;

protected:
    void OnShowing(const Model& model) override;
    void OnHidden() override;
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void UpdateBusy();
    void OnBusyChanged(const RequestBusyChangedSignal& signal);

    ActivityState<UIStates> _State;
    Shared<MenuCharacter::LoadArgs> _Load;
};

} // namespace Vantreel
