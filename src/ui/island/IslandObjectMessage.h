#pragma once

#include "engine/tween/Tween.h"
#include "framework/statemachines/ActivityState.h"
#include "ui/hud/WorldWidget.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Vantreel {

class IslandObjectView;
class LocalizeTextAssigner;
struct IslandObjectSelectionChangedSignal;

/// The speech bubble of an island object: the oldest message that others placed on it and the player has not read,
/// with the sender's name and the number of unread ones. It opens while its object is selected.
class IslandObjectMessage final : public WorldWidget {
    REFLECTED(IslandObjectMessage, WorldWidget);

public:
    ENUM(WidgetState, Collapsed, Expanded);

    ActivityStateProperty<WidgetState> State;
    std::vector<Ref<LocalizeTextAssigner>> MessageCount;
    Ref<LocalizeTextAssigner> PlayerName;
    Ref<LocalizeTextAssigner> Message;
    Ref<RectTransform> ExpandedContainer;
    Ref<CanvasGroup> ExpandedContainerCanvasGroup;

    WidgetState CurrentState() const { return _WidgetState.State(); }
    Ref<IslandObjectView> Object() const { return _Object; }

    void UpdateUI(Ref<IslandObjectView> view, int count);
    void Expand();
    void Collapse();
    void NextMessage();
    void CollapsedMessageButtonClicked();
    void RequestName();
    /// Forgets every read mark.
    static void ClearMessageRelatedDevicePrefs();

protected:
    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

private:
    void OnSelectionChanged(const IslandObjectSelectionChangedSignal& signal);
    void MarkOldestAsRead() const;
    void SelectObject() const;

    ActivityState<WidgetState> _WidgetState;
    Ref<IslandObjectView> _Object;
    bool _NeedRequestPlayerName = false;
    Tween _Sequence;
    /// The message last passed over because no option list knows it.
    std::string _SkippedMessageId;
};

} // namespace Vantreel
