#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

struct IslandStateChangedSignal;

/// Offers a player who keeps losing against elite and boss hordes a hint on how to play better: at every Nth such
/// loss after the tutorial island, until the player ticks its box.
class GameplayHintPopUp final : public UIMenu<GameplayHintPopUp> {
    REFLECTED(GameplayHintPopUp, UIMenu<GameplayHintPopUp>);

public:
    // Server savegame keys. "Knwon" is the stored spelling.
    static constexpr std::string_view _ShouldBeShown = "GameplayHintPopUp.ShouldBeShown";
    /// The elite and boss losses when the player was last seen on the tutorial island.
    static constexpr std::string_view _CounterOffsetOfTutorial = "GameplayHintPopUp.CounterOffsetOfTutorial";
    /// The loss count, after the tutorial's offset, that was last judged.
    static constexpr std::string_view _LastKnownLossesAgainstProgressionHordes =
        "GameplayHintPopUp.LastKnwonProgressionLosses";
    // Telemetry actions.
    static constexpr std::string_view _ShownActionName = "shown";
    static constexpr std::string_view _CloseDialogActionName = "close";

    /// Shows the pop-up when the player's losses call for it and the player has not switched it off. True when it
    /// asked for the pop-up.
    static bool ShowIfNeeded();

    /// The box for not showing it again.
    void OnCheckboxChanged(bool isChecked);
    void OnCloseClick() { Close(); }

    void Close() override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnShowing() override;
    void OnClickedBackground() override {}

    /// Elite and boss losses, a missing counter counting 0.
    static int ProgressionLosses();
    static void SendTelemetry(std::string_view action);
    void OnIslandChanged(const IslandStateChangedSignal& signal);
};

} // namespace Vantreel
