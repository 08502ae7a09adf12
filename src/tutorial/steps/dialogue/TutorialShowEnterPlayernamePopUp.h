#pragma once

#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialTracker.h"
#include "ui/system/popups/EnterPlayernamePopUp.h"

namespace Vantreel {

/// The tutorial step that asks for the player's name. Its first result ends it, success or not; only a success books
/// its flag.
class TutorialShowEnterPlayernamePopUp final : public TutorialBase {
    REFLECTED(TutorialShowEnterPlayernamePopUp, TutorialBase);

public:
    /// Booked when the name change succeeded.
    ETutorialFlags FinishFlag = ETutorialFlags::None;

    bool Run() override;
    void Finish() override;

    void OnPlayernameChanged(const EnterPlayernamePopUp::NameChangedSignal& signal);

private:
    void StopListening();

    /// Writes the show-once mark; nothing reads it here.
    bool _ShowOnlyOnce = false;

    bool _IsActive = false;
    bool _IsFinished = false;
    bool _WasSuccess = false;
};

} // namespace Vantreel
