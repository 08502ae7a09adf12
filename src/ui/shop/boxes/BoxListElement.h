#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class RawImage;
}

namespace Vantreel {

class BoxItem;
class LocalizeTextAssigner;
class UIButtonBase;
class UIList;

/// One slot of the island HUD's box row.
struct BoxListModel {
    /// None for an empty slot.
    Shared<BoxItem> Box{};
    /// The slot's button takes taps.
    bool Interactable = false;
};

/// A box slot: the box as a small rendered model, and whether it is locked, opening (a countdown and the price of
/// finishing at once), ready or empty. A tap opens a ready box, or the unlocking pop-up.
class BoxListElement final : public UIListElement<BoxListModel> {
    REFLECTED(BoxListElement, UIListElement<BoxListModel>);

public:
    using Model = BoxListModel;

    ENUM(EBoxState, Empty, Locked, Unlocking, Open, Instant);

    /// The gem price rows.
    Ref<UIList> CostList;
    Ref<RawImage> ItemIcon;
    std::vector<Ref<LocalizeTextAssigner>> TimeText;
    ActivityStateProperty<EBoxState> BoxState;

    void BoxClicked();
    /// Invalid for an empty slot.
    GameItemConfigIdentifier BoxConfigId() const;
    /// Draws the slot's box again, from the player's boxes.
    void ShowBoxFromSession();

    EBoxState ShownState() const { return _BoxState.State(); }
    const Model& GetModel() const { return _Model; }

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    void WhenUpdated() override;
    void SetModel(const Model& model) override;

    void Draw();
    void UpdateTime();
    void RequestFinish();

    ActivityState<EBoxState> _BoxState;
    Model _Model;
    Shared<MenuCharacter::LoadArgs> _LoadingArgs;
    std::int64_t _LastTotalSeconds = -1;
    EBoxState _PreviousBoxState = EBoxState::Empty;
    bool _ForceBoxModelUpdate = false;
    Ref<UIButtonBase> _UIButtonBase;
    bool _WasPlayerProfileRequested = true;
};

} // namespace Vantreel
