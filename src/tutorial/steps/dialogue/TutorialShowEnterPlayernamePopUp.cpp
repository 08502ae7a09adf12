/*
 * Opens the name pop-up and waits for its result signal. The first `Run` that finds the feature
 * switched on subscribes and opens the pop-up; later calls only return whether the step has
 * finished. The signal's handler stores the result and calls `Finish`, which unsubscribes and
 * books the flag only after a success.
 */
#include "tutorial/steps/dialogue/TutorialShowEnterPlayernamePopUp.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/signals/Signal.h"
#include "metagame/api/ServerSavegame.h"
#include "tutorial/steps/dialogue/TutorialShowOnce.h"

namespace Vantreel {

REFLECT(TutorialShowEnterPlayernamePopUp, type) {
    type.FIELD(FinishFlag).FIELD(_ShowOnlyOnce);
}

bool TutorialShowEnterPlayernamePopUp::Run() {
    if (_IsActive) {
        return _IsFinished;
    }
    if (_ShowOnlyOnce) {
        TutorialShowOnce::Write(GetSceneObject());
    }
    const Ref<GlobalFeatureToggleConfig> toggles = GlobalFeatureToggleConfig::Instance();
    // `_IsActive` stays false here, so the next `Run` checks the toggle again.
    if (!toggles || !toggles->FeatureToggleShowPlayernameDialog) {
        return false;
    }
    // Subscribed before the pop-up opens, so that no result can arrive unheard.
    Signal<EnterPlayernamePopUp::NameChangedSignal>::Event +=
        {this, &TutorialShowEnterPlayernamePopUp::OnPlayernameChanged};
    EnterPlayernamePopUp::Show();
    _IsActive = true;
    return false;
}

void TutorialShowEnterPlayernamePopUp::OnPlayernameChanged(const EnterPlayernamePopUp::NameChangedSignal& signal) {
    // Must be stored before `Finish`, which reads it to decide on the flag. If `Finish` is called
    // before any result, the value is still false and nothing is booked.
    _WasSuccess = signal.WasSuccess;
    Finish();
}

void TutorialShowEnterPlayernamePopUp::Finish() {
    StopListening();
    if (_ShowOnlyOnce) {
        TutorialShowOnce::Write(GetSceneObject());
    }
    _IsFinished = true;
    if (!_WasSuccess || FinishFlag == ETutorialFlags::None) {
        return;
    }
    TutorialTracker::Set({FinishFlag});
    TutorialTracker::SendTutorialStepFinished(EnumName(FinishFlag));
    ServerSavegame::SetInt(ServerSavegame::PlayernameSavegameKey, 1);
    ServerSavegame::Save();
}

void TutorialShowEnterPlayernamePopUp::StopListening() {
    Signal<EnterPlayernamePopUp::NameChangedSignal>::Event -=
        {this, &TutorialShowEnterPlayernamePopUp::OnPlayernameChanged};
}

} // namespace Vantreel
