/*
 * Leads the player to one gacha box with a hint and two arrows, and books the step's flag once no
 * box of that kind is left. Run starts the guidance and also notices a box that is already gone;
 * between runs the player-state signal watches for the box to disappear and WhenUpdated keeps the
 * select arrow in line with the opening. Both endings go through EndGuidance, which sets
 * _ConditionIsDisabled so that later runs return at once.
 */
#include "tutorial/steps/island/TutorialOpenBox.h"

#include "framework/signals/Signal.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/IslandState.h"
#include "metagame/items/BoxItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/profile/PlayerState.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/steps/island/TutorialIslandHint.h"
#include "ui/island/IslandHud.h"
#include "ui/shop/boxes/BoxListElement.h"
#include "ui/shop/boxes/UnlockingBoxPopup.h"

namespace Vantreel {

REFLECT(TutorialOpenBox, type) {
    type.FIELD(Hint).FIELD(_SpecificBoxConfig).FIELD(_TutorialFinishedFlag);
}

namespace {

bool IsUnlockingPopupActive() {
    // The popup object can exist while it is hidden, so its presence alone doesn't count as
    // active.
    const Ref<UnlockingBoxPopup> popup = UnlockingBoxPopup::Instance();
    return popup && popup->GetSceneObject().ActiveInHierarchy();
}

} // namespace

Shared<BoxItem> TutorialOpenBox::GetBoxItem() const {
    for (const Shared<BoxItem>& box : PlayerProfile::Client().GachaBoxItems()) {
        if (box && box->ConfigId.Id() == _SpecificBoxConfig.AssetGUID) {
            return box;
        }
    }
    return nullptr;
}

void TutorialOpenBox::WhenStarted() {
    Signal<PlayerStateChangedEvent>::Event += {this, &TutorialOpenBox::OnPlayerStateChanged};
}

void TutorialOpenBox::WhenDestroyed() {
    StopListening();
}

void TutorialOpenBox::OnPlayerStateChanged(const PlayerStateChangedEvent&) {
    // Before the guidance is active a missing box means nothing here; Run deals with that case
    // through the flag.
    if (_IsActive && !GetBoxItem()) {
        EndGuidance();
    }
}

bool TutorialOpenBox::Run() {
    if (_ConditionIsDisabled) {
        return false;
    }
    const Shared<BoxItem> box = GetBoxItem();
    const bool isFlagSet = TutorialTracker::IsSet(_TutorialFinishedFlag);
    if (box && !isFlagSet) {
        Activate();
    }
    // A set flag without a box ends a step that never guided in this session. With the flag set
    // and the box still there, neither branch runs and the step stays idle.
    if ((_IsActive || isFlagSet) && !box) {
        EndGuidance();
    }
    return false;
}

void TutorialOpenBox::Activate() {
    // Apply gets _IsActive as the last run left it, because ShowArrow changes it only afterwards.
    TutorialIslandHint::Apply(Hint, _IsHintVisible, _IsActive);
    ShowArrow();
    _ConditionIsDisabled = false;
}

void TutorialOpenBox::ShowArrow() {
    const Shared<BoxItem> box = GetBoxItem();
    const Ref<IslandHud> hud = IslandHud::Instance();
    // Each early return leaves _IsActive false on a first attempt, so the next Run tries again
    // once the HUD and the slot exist.
    if (!box || !hud) {
        return;
    }
    const Ref<BoxListElement> element = hud->FindFirstBoxListElement(box->ConfigId);
    if (!element) {
        return;
    }
    if (const Ref<TutorialArrow> arrow = element->GetComponentInChildren<TutorialArrow>(EInactive::Include)) {
        // A slot whose box was opened keeps the arrow it was given: it goes before the next box's slot takes the id.
        if (arrow != _SelectBoxArrow) {
            TutorialArrow::HideArrow(TutorialArrowId::Arrow_SelectBox);
            _SelectBoxArrow = arrow;
        }
        arrow->Register(TutorialArrowId::Arrow_SelectBox);
    }
    TutorialArrow::ShowArrow(TutorialArrowId::Arrow_OpenBox);
    if (box->IsOpeningInProgress()) {
        TutorialArrow::HideArrow(TutorialArrowId::Arrow_SelectBox);
    } else {
        TutorialArrow::ShowArrow(TutorialArrowId::Arrow_SelectBox);
    }
    _IsActive = true;
}

void TutorialOpenBox::WhenUpdated() {
    if (!_IsActive) {
        return;
    }
    const Shared<BoxItem> box = GetBoxItem();
    // The popup counts too, since it can be up while the box isn't yet, or is no longer, being
    // opened.
    if ((box && box->IsOpeningInProgress()) || IsUnlockingPopupActive()) {
        TutorialArrow::HideArrow(TutorialArrowId::Arrow_SelectBox);
    } else {
        TutorialArrow::ShowArrow(TutorialArrowId::Arrow_SelectBox);
    }
}

void TutorialOpenBox::EndGuidance() {
    TutorialIslandHint::Close(_IsHintVisible);
    TutorialArrow::HideArrow(TutorialArrowId::Arrow_SelectBox);
    TutorialArrow::HideArrow(TutorialArrowId::Arrow_OpenBox);
    // This needs the old _IsActive, so the field is cleared only further down. A step ended by its
    // flag alone skips the booking, the save and the signal.
    if (_IsActive && !GetBoxItem()) {
        TutorialTracker::Set({_TutorialFinishedFlag});
        TutorialTracker::SendTutorialStepFinished(EnumName(_TutorialFinishedFlag));
        ServerSavegame::Save();
        Signal<>::Fire(IslandStateChangedSignal{});
    }
    StopListening();
    _IsActive = false;
    _ConditionIsDisabled = true;
}

void TutorialOpenBox::StopListening() {
    Signal<PlayerStateChangedEvent>::Event -= {this, &TutorialOpenBox::OnPlayerStateChanged};
}

} // namespace Vantreel
