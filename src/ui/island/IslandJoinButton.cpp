/*
 * Runs the button that floats over an island on the map and opens or closes the island's
 * information panel; the rows of the difficulty list are implemented here too. Init ties the
 * button to an island, fills in the name and subscribes to player changes, which re-evaluate
 * whether the island is finished. WhenUpdated then repositions the button every frame, and
 * WhenDestroyed ends the subscription. WhenCreated must come before Init, because Init already
 * sets the state that WhenCreated binds.
 */
#include "ui/island/IslandJoinButton.h"

#include "app/config/GlobalTutorialConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/WorldCurvature.h"
#include "engine/ui/TextLabel.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/island/IslandInfo.h"
#include "ui/island/IslandInfoDifficultyListElement.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandCamera.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/UIButton.h"

namespace Vantreel {

REFLECT(IslandJoinButton, type) {
    type.FIELD(State).FIELD(IslandName).FIELD(CompletedDifficultyIndicator).FIELD(ButtonFinished);
    type.FIELD(ButtonNotFinished).HANDLER(ShowInfo);
}

REFLECT(IslandInfoDifficultyListElement, type) {
    type.FIELD(State).FIELD(DifficultyText).FIELD(Easy).FIELD(Normal).FIELD(Hard);
}

void IslandInfoDifficultyListElement::WhenCreated() {
    Super::WhenCreated();
    _ActivityState = ActivityState<Activity>(State);
}

void IslandInfoDifficultyListElement::SetModel(const Model& model) {
    _Model = model;
    // Inside the class the bare names Hard, Normal and Easy are the text assets, while
    // Difficulty::Hard is the enum value. Easy also serves as the fallback for a value that is
    // neither Hard nor Normal.
    const Ref<LocalizeTextAsset> name = model.Difficulty == Difficulty::Hard     ? Hard
                                        : model.Difficulty == Difficulty::Normal ? Normal
                                                                                 : Easy;
    for (const Ref<TextLabel>& label : DifficultyText) {
        if (label) {
            label->SetText(Localize(name));
        }
    }
    _ActivityState.SetState(model.Activity);
}

void IslandJoinButton::WhenCreated() {
    Super::WhenCreated();
    _State = ActivityState<UIStates>(State);
}

void IslandJoinButton::Init(Ref<IslandVisual> visual) {
    _Visual = visual;
    const Ref<IslandConfig> config = visual ? visual->IslandConfig() : nullptr;
    for (const Ref<TextLabel>& label : IslandName) {
        if (label && config) {
            label->SetText(Localize(config->IslandName));
        }
    }
    UpdateInternal();
    // Subscribed only after the first update, and removed again in WhenDestroyed with the same
    // object and method pair; both sides must match for the removal to find the handler.
    Signal<PlayerStateChangedEvent>::Event += {this, &IslandJoinButton::OnPlayerStateChanged};
}

void IslandJoinButton::UpdateInternal() {
    const Ref<IslandConfig> config = _Visual ? _Visual->IslandConfig() : nullptr;
    // Without a configuration the state and the tutorial flag keep their previous values.
    if (!config) {
        return;
    }
    const bool finished = PlayerProfile::Client().HasFinishedIsland(config->ConfigId());
    // Kept in a field because WhenUpdated compares against it every frame.
    _IsForTutorialIsland = GlobalTutorialConfig::Instance()->IsTutorialIsland(config);
    _State.SetState(finished ? UIStates::Done : UIStates::NotDone);
    if (CompletedDifficultyIndicator) {
        CompletedDifficultyIndicator->SetActive(!_IsForTutorialIsland);
    }
}

void IslandJoinButton::OnPlayerStateChanged(const PlayerStateChangedEvent&) {
    if (_Visual) {
        UpdateInternal();
    }
}

void IslandJoinButton::ShowInfo() {
    const Ref<IslandConfig> config = _Visual ? _Visual->IslandConfig() : nullptr;
    const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance();
    const Ref<IslandInfo> info = IslandInfo::Instance();
    // The tutorial island's button does not open the panel, and the null test on the archipelago
    // must stay ahead of the call made through it.
    if (GlobalTutorialConfig::Instance()->IsTutorialIsland(config) || !archipelago ||
        !archipelago->InteractionsAllowed() || !info) {
        return;
    }
    // The island on display is not compared: pressing island B's button while A's panel is shown
    // asks that panel to close, and B's needs another press. A panel in a visibility other than
    // Shown goes on to Show.
    if (info->Visibility() == EMenuVisibility::Shown) {
        info->Close();
        return;
    }
    IslandInfo::Show(IslandInfo::Model(_Visual, nullptr));
}

void IslandJoinButton::WhenUpdated() {
    Super::WhenUpdated();
    const Ref<Camera> main = Camera::Main();
    const Ref<Transform> attached = AttachedTransform();
    if (!main || !attached) {
        return;
    }
    const Ref<IslandCamera> map = main->GetComponent<IslandCamera>();
    const Vector2 curvature = map ? map->Curvature : Vector2();
    // Bends from the attached object's position rather than the button's own, so the offset does
    // not build up from frame to frame. A camera without an IslandCamera passes zero curvature.
    SetWorldPos(WorldCurvature::Bend(attached->Position(), main->GetTransform().Position(), curvature));
    // Equality means the button is in the wrong state, since interactable should be the opposite
    // of the flag. For a tutorial island, true == true sets both buttons to false; on the next
    // frame false != true, and the setters are skipped.
    if (ButtonFinished && ButtonFinished->Interactable() == _IsForTutorialIsland) {
        for (const Ref<UIButton>& button : {ButtonFinished, ButtonNotFinished}) {
            if (button) {
                button->SetInteractable(!_IsForTutorialIsland);
            }
        }
    }
}

void IslandJoinButton::WhenDestroyed() {
    _Visual = nullptr;
    Signal<PlayerStateChangedEvent>::Event -= {this, &IslandJoinButton::OnPlayerStateChanged};
    Super::WhenDestroyed();
}

} // namespace Vantreel
