/*
 * Draws one box slot and keeps its countdown running. SetModel stores the box and either clears
 * the slot or calls Draw, which derives the state from the box, fills in time and price and loads
 * the preview. While the slot shows Unlocking, WhenUpdated compares the box with what is on screen
 * and redraws when a second has passed or the opening has ended. A tap goes to the pop-up or to
 * the server, depending on the box's condition at that moment.
 */
#include "ui/shop/boxes/BoxListElement.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/Image.h"
#include "metagame/items/BoxItem.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/PurchaseCost.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRig.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIList.h"
#include "ui/shop/boxes/BoxSlotParts.h"
#include "ui/shop/boxes/OpenBoxScreen.h"
#include "ui/shop/boxes/UnlockingBoxPopup.h"

namespace Vantreel {
namespace {

/// The box was won in the last fight and is still flying to its slot.
bool IsFlyingIn(const BoxItem& box) {
    const Shared<SessionData>& session = MetaGameMain::SessionData;
    if (!session) {
        return false;
    }
    return std::ranges::any_of(session->Rewards,
                               [&](const GameItemReward& reward) { return reward.ItemId == box.ItemId(); });
}

} // namespace

REFLECT(BoxListElement, type) {
    type.FIELD(CostList).FIELD(ItemIcon).FIELD(TimeText).FIELD(BoxState).HANDLER(BoxClicked);
}

void BoxListElement::WhenCreated() {
    Super::WhenCreated();
    if (!_BoxState) {
        _BoxState = ActivityState<EBoxState>(BoxState);
    }
    _UIButtonBase = GetComponent<UIButtonBase>();
    _ForceBoxModelUpdate = true;
}

void BoxListElement::WhenDisabled() {
    Render2TextureHelper::SetModel(_LoadingArgs, nullptr);
    // The preview is gone, so the next Draw must load it again even if the box is still in the
    // same state.
    _ForceBoxModelUpdate = true;
    Super::WhenDisabled();
}

GameItemConfigIdentifier BoxListElement::BoxConfigId() const {
    return _Model.Box ? _Model.Box->ConfigId : GameItemConfigIdentifier();
}

void BoxListElement::SetModel(const Model& model) {
    // A list may give an element its model before the element's own creation step has run.
    if (!_BoxState) {
        _BoxState = ActivityState<EBoxState>(BoxState);
    }
    _Model = model;
    if (const Ref<UIButtonBase> button = _UIButtonBase ? _UIButtonBase : GetComponent<UIButtonBase>()) {
        button->SetInteractable(model.Interactable);
    }
    if (model.Box && !IsFlyingIn(*model.Box)) {
        Draw();
        return;
    }
    _BoxState.SetState(EBoxState::Empty);
    Render2TextureHelper::SetModel(_LoadingArgs, nullptr);
}

// Unlike SetModel this does not ask IsFlyingIn, so the box appears although it is still among the
// session's rewards.
void BoxListElement::ShowBoxFromSession() {
    if (_Model.Box) {
        Draw();
    }
}

void BoxListElement::Draw() {
    const BoxItem& box = *_Model.Box;
    EBoxState state = EBoxState::Open;
    if (box.IsLocked()) {
        state = EBoxState::Locked;
        BoxSlotParts::ShowTime(TimeText, box.OpeningTimeLeft());
    } else if (box.IsOpeningInProgress()) {
        const TimeSpan left = box.OpeningTimeLeft();
        // An opening still in progress with no time left is Instant; with any time left it is
        // Unlocking and counts down.
        state = left == TimeSpan() ? EBoxState::Instant : EBoxState::Unlocking;
        _LastTotalSeconds = static_cast<std::int64_t>(left.TotalSeconds());
        UpdateTime();
        // Arms the branch below: once this opening has ended, the next Draw asks for the profile a
        // single time. The flag starts out true, so a box that is ready from the beginning causes
        // no request.
        _WasPlayerProfileRequested = false;
    } else if (!std::exchange(_WasPlayerProfileRequested, true)) {
        // The server's view of the finished opening.
        PlayerProfile::Client().RequestCurrentProfile();
    }
    _BoxState.SetState(state);
    if (state == EBoxState::Instant) {
        // Instant leaves both the preview and _PreviousBoxState as they were.
        return;
    }
    if (state != _PreviousBoxState || _ForceBoxModelUpdate) {
        // The animation depends on the state, so a change of state needs a new preview. Only a
        // ready box plays one.
        const HashString animation =
            state == EBoxState::Open ? UIModelPreviewRig::DefaultAnimation : UIModelPreviewRig::NoAnimation;
        BoxSlotParts::SpawnPreview(_LoadingArgs, box, ItemIcon, animation);
        _PreviousBoxState = state;
        _ForceBoxModelUpdate = false;
    }
}

void BoxListElement::UpdateTime() {
    const TimeSpan left = _Model.Box->OpeningTimeLeft();
    BoxSlotParts::ShowTime(TimeText, left);
    if (!CostList) {
        return;
    }
    const Shared<InventoryItem> gems =
        PlayerProfile::Client().FindInventoryItem(MetaGameGlobalConfig::Instance()->Currencies.Gems->ConfigId);
    CostList->Show(
        std::vector<PurchaseCost::SpendableCost>{{.Item = gems, .Amount = BoxSlotParts::FinishPriceFor(left)}});
}

void BoxListElement::WhenUpdated() {
    Super::WhenUpdated();
    if (_BoxState.State() != EBoxState::Unlocking || !_Model.Box || _Model.Box->IsLocked()) {
        return;
    }
    // The opening ended since the last frame. SetModel moves the slot on to its next state, which
    // also stops this countdown.
    if (!_Model.Box->IsOpeningInProgress()) {
        SetModel(_Model);
        return;
    }
    const auto seconds = static_cast<std::int64_t>(_Model.Box->OpeningTimeLeft().TotalSeconds());
    // Whole seconds are compared, so text and price are rebuilt once a second and not each frame:
    // from 61.9 down to 61.0 nothing happens, at 60.9 both are redrawn.
    if (seconds != _LastTotalSeconds) {
        _LastTotalSeconds = seconds;
        UpdateTime();
    }
}

void BoxListElement::BoxClicked() {
    const Shared<BoxItem> box = _Model.Box;
    if (!box) {
        return;
    }
    if (box->IsLocked() || box->IsOpeningInProgress()) {
        UnlockingBoxPopup::Show({.Box = box});
        return;
    }
    // The callback holds the configuration itself, because by the time the server answers _Model
    // may belong to another box.
    const Ref<BoxItemConfig> config = box->Config();
    PlayerProfile::Client().RequestFinishOpenGachaBox(box->ItemId(),
                                                      {this, [config](const std::vector<GameItemReward>& rewards) {
                                                           OpenBoxScreen::Show(OpenBoxScreen::Model(config, rewards));
                                                       }});
}

} // namespace Vantreel
