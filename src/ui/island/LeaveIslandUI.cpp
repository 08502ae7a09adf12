/*
 * Drives the dialog for leaving an island and the popup that tells a player about having been
 * kicked. OnShowing picks one of three layouts from the model, and the later steps read that
 * layout back, down to what closing the dialog means. LeaveIsand and TryAgain send the same leave
 * request and differ in what a success opens. The busy signal keeps both buttons in step with a
 * running request. The popup remembers the time of the last kick it showed in the preferences.
 */
#include "ui/island/LeaveIslandUI.h"

#include "app/config/GlobalConfig.h"
#include "app/config/GlobalHashStrings.h"
#include "app/config/GlobalSoundConfig.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "framework/audio/SoundManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "metagame/island/Island.h"
#include "metagame/items/GameEvent.h"
#include "metagame/profile/PlayerEvents.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/errors/ErrorResponse.h"
#include "network/session/Session.h"
#include "network/session/SessionSignals.h"
#include "ui/island/IslandInfo.h"
#include "ui/island/WasKickedPopup.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIManager.h"
#include "ui/menus/stack/WindowSettings.h"

namespace Vantreel {

REFLECT(LeaveIslandUI, type) {
    type.FIELD(LeaveButton).FIELD(TryAgainButton).FIELD(State).FIELD(_LeaveTitle).FIELD(_TryAgainTitle);
    type.FIELD(_DescrText).FIELD(_LeaveTime).FIELD(R2TImage);
    type.HANDLER(LeaveIsand).HANDLER(TryAgain);
}

REFLECT(WasKickedPopup, type) {
    type.HANDLER(EXTERN_OnCloseClick);
}

void LeaveIslandUI::WhenCreated() {
    Super::WhenCreated();
    _State = ActivityState<UIStates>(State);
    // The subscription lasts from creation to destruction, not only while the dialog shows, so
    // WhenDestroyed has to remove it and OnBusyChanged has to check that the dialog is visible.
    Signal<RequestBusyChangedSignal>::Event += {this, &LeaveIslandUI::OnBusyChanged};
}

void LeaveIslandUI::WhenDestroyed() {
    Super::WhenDestroyed();
    Signal<RequestBusyChangedSignal>::Event -= {this, &LeaveIslandUI::OnBusyChanged};
}

void LeaveIslandUI::OnShowing(const Model& model) {
    Super::OnShowing(model);
    const Ref<WindowStyle> window = WindowSettings.WindowInstance();
    const Ref<LocalizeTextAssigner> header = window ? window->HeaderText : nullptr;
    if (model.IsLeftBehind) {
        _State.SetState(UIStates::TryAgain);
        if (header) {
            header->SetLoca(_TryAgainTitle);
        }
    } else {
        // The comparison is strict: a penalty that ends exactly at the current server time still
        // gives CannotLeave.
        const bool canLeave = model.LeaveIslandPenalty < Session::ServerTime();
        _State.SetState(canLeave ? UIStates::CanLeave : UIStates::CannotLeave);
        if (header) {
            header->SetLocaWithArgs(_LeaveTitle, {model.IslandName});
        }
        if (_DescrText) {
            _DescrText->SetDefaultLocaWithArgs({model.IslandName});
        }
        if (!canLeave) {
            SoundManager::Play(GlobalSoundConfig::Instance()->NegativeFeedback, Vector3());
        }
    }
    if (_LeaveTime) {
        _LeaveTime->SetDefaultLocaWithArgs({UIGameUtils::ToStringDynamicDHHMMSS_Localized(
            model.LeaveIslandPenalty - Session::ServerTime(), nullptr, true)});
    }
    // Busy changes that arrive while the dialog is hidden are ignored, so the current state is
    // read afresh on showing.
    UpdateBusy();
    // The layout set above decides whether a character is previewed; a blocked player gets none.
    // The load arguments are kept in _Load so that OnHidden can destroy the preview.
    if (Layout() != UIStates::CannotLeave) {
        auto args = MakeShared<MenuCharacter::LoadArgs>();
        args->CharacterPath = GlobalConfig::Instance()->OrinKadeMenuCharacter;
        args->Animation = GlobalHashStrings::TalkUnhappy;
        args->Image = R2TImage;
        UIModelPreviewRigManager::CreatePreview(args);
        args->SetAnimatorParam("TalkType", 0);
        _Load = args;
    }
}

void LeaveIslandUI::OnHidden() {
    Super::OnHidden();
    // No model was made for a player who may not leave yet.
    if (_Load) {
        _Load->Destroy();
    }
    // A later showing in the CannotLeave layout doesn't assign _Load, so a handle left here would
    // be destroyed a second time.
    _Load = nullptr;
}

void LeaveIslandUI::UpdateBusy() {
    const bool busy = Island::Client().CheckIfCanLeave().Busy;
    for (const Ref<UIButton>& button : {LeaveButton, TryAgainButton}) {
        if (button) {
            button->SetIsBusy(busy);
        }
    }
}

void LeaveIslandUI::OnBusyChanged(const RequestBusyChangedSignal&) {
    if (ShowingOrShown()) {
        UpdateBusy();
    }
}

namespace {

void CloseAllButRoot() {
    UIManager::CloseAll(true, true, true);
}

} // namespace

void LeaveIslandUI::LeaveIsand() {
    if (!Island::Client().Config()) {
        return;
    }
    // Both outcomes close the menus down to the root, but only a success marks the archipelago
    // view dirty.
    Island::Client().RequestLeave({this,
                                   [] {
                                       CloseAllButRoot();
                                       if (const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance()) {
                                           archipelago->SetDirty();
                                       }
                                   }},
                                  {this, [](const Shared<ErrorResponse>&) { CloseAllButRoot(); }});
}

void LeaveIslandUI::TryAgain() {
    // Taken before the request and captured by value, so the success callback opens the info of
    // the island being left, whatever the current visual is by then.
    const Ref<IslandVisual> visual = IslandVisual::Current();
    Island::Client().RequestLeave({this,
                                   [visual] {
                                       if (const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance()) {
                                           archipelago->SetDirty();
                                       }
                                       CloseMenu();
                                       IslandInfo::Show(IslandInfo::Model(visual, nullptr));
                                   }},
                                  {this, [](const Shared<ErrorResponse>&) { CloseAllButRoot(); }});
}

// In the TryAgain layout the base Close isn't called: closing becomes a leave request, and that
// request's callbacks close the menus. The other layouts close directly unless a request is
// running.
void LeaveIslandUI::Close() {
    if (Island::Client().CheckIfCanLeave().Busy) {
        return;
    }
    if (Layout() == UIStates::TryAgain) {
        LeaveIsand();
        return;
    }
    Super::Close();
}

// Looks for a kick of this player newer than the last one shown, and only while the client has no
// valid island. It stops at the first match: with 100 stored and kicks at 90, 120 and 150 in that
// order, this call shows the popup for 120 and the next call for 150.
bool WasKickedPopup::ShowIfNeeded() {
    if (Island::Client().IsValid()) {
        return false;
    }
    std::int64_t stored = 0;
    try {
        // std::stoll throws on text that isn't a number and on values out of range. Both cases
        // fall back to 0, which below means that no kick has been shown yet.
        stored = std::stoll(Preferences::GetString(_LastKickedTimeKey, "0"));
    } catch (const std::exception&) {
        stored = 0;
    }
    const PlayerProfile& profile = PlayerProfile::Client();
    for (const Shared<GameEvent>& event : profile.Events()) {
        const auto* kick = dynamic_cast<const PlayerEvent*>(event.get());
        if (!kick || kick->Type != GameEvent::EventType::Kicked) {
            continue;
        }
        const std::int64_t time = kick->TimeStamp.ToFileTimeUtc();
        // The strict comparison keeps a kick that was already shown from showing again. The id
        // check passes over kicks of other players.
        if (kick->PlayerProfileId == profile.Id() && (stored == 0 || stored < time)) {
            // The time is stored before the popup shows, so this kick already counts as shown
            // while the popup is open.
            Preferences::SetString(_LastKickedTimeKey, std::to_string(time));
            Show();
            return true;
        }
    }
    return false;
}

void WasKickedPopup::EXTERN_OnCloseClick() {
    Close();
}

} // namespace Vantreel
