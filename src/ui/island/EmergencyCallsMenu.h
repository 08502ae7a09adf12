#pragma once

#include "ui/menus/PlayerProfileSensitiveMenu.h"

namespace Engine {
class ScrollView;
}

namespace Vantreel {

struct RequestBusyChangedSignal;

/// The pending emergency calls, the fights in which the player defends a camp, with a row that waits for the next
/// ones. It asks the server once per opening to spawn the calls that are due.
class EmergencyCallsMenu final : public PlayerProfileSensitiveMenu<EmergencyCallsMenu> {
    REFLECTED(EmergencyCallsMenu, PlayerProfileSensitiveMenu<EmergencyCallsMenu>);

public:
    Ref<UIList> EmergencyCallsList;
    Ref<ScrollView> Scroll;

    bool CheckEmergencyCallsCalled() const { return _CheckEmergencyCallsCalled; }

    void Refresh();

protected:
    void OnShowing() override;
    void OnShown() override;
    void OnHiding() override;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    Ref<UIList> GetItemList() override { return EmergencyCallsList; }
    void WhenDestroyed() override;

private:
    void OnBusyChanged(const RequestBusyChangedSignal& signal);

    bool _CheckEmergencyCallsCalled = false;
};

} // namespace Vantreel
