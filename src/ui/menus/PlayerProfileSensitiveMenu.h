#pragma once

#include "framework/signals/Signal.h"
#include "metagame/profile/PlayerState.h"
#include "ui/menus/UIList.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// What the two forms of `PlayerProfileSensitiveMenu` share: listening from the showing step to the hiding step.
/// A level unload drops the listener, also of a menu that stays shown.
template <class DerivedType, class ModelType>
class ProfileListeningMenu : public UIMenu<DerivedType, ModelType> {
    REFLECTED_TEMPLATE(ProfileListeningMenu, UIMenu<DerivedType, ModelType>) {}

protected:
    virtual void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) = 0;

    using Super::OnShowing;

    void OnShowing() override {
        Super::OnShowing();
        Signal<PlayerStateChangedEvent>::Event += {this, &ProfileListeningMenu::OnPlayerStateChangedEvent};
    }

    void OnHiding() override {
        StopListening();
        Super::OnHiding();
    }

    void OnClosing() override {
        StopListening();
        Super::OnClosing();
    }

    void WhenDestroyed() override {
        StopListening();
        Super::WhenDestroyed();
    }

private:
    void StopListening() {
        Signal<PlayerStateChangedEvent>::Event -= {this, &ProfileListeningMenu::OnPlayerStateChangedEvent};
    }
};

/// A menu with a model that hears every change of the player's profile while it is showing or shown.
template <class DerivedType, class ModelType = void>
class PlayerProfileSensitiveMenu : public ProfileListeningMenu<DerivedType, ModelType> {
    REFLECTED_TEMPLATE(PlayerProfileSensitiveMenu, ProfileListeningMenu<DerivedType, ModelType>) {}
};

/// The same without a model. It can also release what the elements of its main list have loaded.
template <class DerivedType>
class PlayerProfileSensitiveMenu<DerivedType, void> : public ProfileListeningMenu<DerivedType, void> {
    REFLECTED_TEMPLATE(PlayerProfileSensitiveMenu, ProfileListeningMenu<DerivedType, void>) {}

public:
    /// Of the shown elements only.
    void UnloadAssets() {
        const Ref<UIList> list = GetItemList();
        if (!list) {
            return;
        }
        for (const Ref<UIListElementBase>& element : list->Elements()) {
            if (element) {
                element->UnloadAssets();
            }
        }
    }

protected:
    /// May be empty.
    virtual Ref<UIList> GetItemList() = 0;
};

} // namespace Vantreel
