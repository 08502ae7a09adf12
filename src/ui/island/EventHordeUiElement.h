#pragma once

#include "framework/statemachines/ActivityState.h"
#include "framework/types/GarbageReducedString.h"

namespace Engine {
class Canvas;
class Image;
class Sprite;
} // namespace Engine

namespace Vantreel {

class EventHorde;
class LocalizeTextAssigner;
struct IslandStateChangedSignal;

/// The button of the island's current event horde: its boss icon, a title and the time until it leaves. A tap opens
/// the horde dialog.
class EventHordeUiElement final : public SceneBehaviour {
    REFLECTED(EventHordeUiElement, SceneBehaviour);

public:
    ENUM(UiState, Active, Cooldown, Inactive);

    std::vector<Ref<LocalizeTextAssigner>> TimerText;
    std::vector<Ref<LocalizeTextAssigner>> InfoText;
    std::vector<Ref<Image>> Icon;
    ActivityStateProperty<UiState> State;

    UiState Layout() const { return _WidgetState.State(); }

    void OnClicked();

    /// The icon of the last elite named with "Boss", else of the first elite.
    static Ref<Sprite> DetermineZombieIcon(const EventHorde& eventHorde);

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

private:
    static Shared<EventHorde> CurrentEventHorde();
    void UpdateState();
    void OnIslandStateChanged(const IslandStateChangedSignal& signal);

    Shared<GarbageReducedString> _TimerTextString = MakeShared<GarbageReducedString>(15);
    ActivityState<UiState> _WidgetState;
    Ref<Canvas> _Canvas;
};

} // namespace Vantreel
