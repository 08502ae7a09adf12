/*
 * Either answer closes the pop-up and writes a log line, and yes then quits the application with a
 * reason text, after the pop-up's Close call.
 */
#include "ui/system/popups/ExitGamePopup.h"

#include "framework/core/ApplicationUtils.h"
#include "framework/core/Dbg.h"

namespace Vantreel {

REFLECT(ExitGamePopup, type) {
    type.HANDLER(EXTERN_OnYesPressed).HANDLER(EXTERN_OnNoPressed);
}

void ExitGamePopup::EXTERN_OnYesPressed() {
    Close();
    Dbg::Log("EXTERN_OnYesPressed: ");
    ApplicationUtils::Quit("Quit because user pressed back button.");
}

void ExitGamePopup::EXTERN_OnNoPressed() {
    Dbg::Log("EXTERN_OnNoPressed: ");
    Close();
}

} // namespace Vantreel
