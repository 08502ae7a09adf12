#include "app/ApplicationMain.h"

namespace Vantreel {

REFLECT(ApplicationMain, type) {}

DateTime ApplicationMain::LastPauseEnded() {
    NotBuiltYet("ApplicationMain::LastPauseEnded");
    return DateTime::MinValue();
}

void ApplicationMain::KeepLoadingFor(int) {
    NotBuiltYet("ApplicationMain::KeepLoadingFor");
}

void ApplicationMain::Restart() {
    NotBuiltYet("ApplicationMain::Restart");
}

} // namespace Vantreel
