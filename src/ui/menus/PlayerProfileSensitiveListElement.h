#pragma once

#include "framework/signals/Signal.h"
#include "metagame/profile/PlayerState.h"
#include "ui/menus/UIListElement.h"

namespace Vantreel {

/// A list element that hears every change of the player's profile while its object is active.
template <class ModelType>
class PlayerProfileSensitiveListElement : public UIListElement<ModelType> {
    REFLECTED_TEMPLATE(PlayerProfileSensitiveListElement, UIListElement<ModelType>) {}

protected:
    virtual void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) = 0;

    void WhenEnabled() override {
        Super::WhenEnabled();
        Signal<PlayerStateChangedEvent>::Event += {this, &PlayerProfileSensitiveListElement::OnPlayerStateChangedEvent};
    }

    /// Also runs before an enabled element is destroyed.
    void WhenDisabled() override {
        Super::WhenDisabled();
        Signal<PlayerStateChangedEvent>::Event -= {this, &PlayerProfileSensitiveListElement::OnPlayerStateChangedEvent};
    }
};

} // namespace Vantreel
