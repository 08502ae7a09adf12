#include "app/ApplicationMain.h"

#include "app/config/GlobalFeatureToggleConfig.h"

namespace Vantreel {

REFLECT(ApplicationMain, type) {}

DateTime ApplicationMain::LastPauseEnded() {
    NotBuiltYet("ApplicationMain::LastPauseEnded");
    return DateTime::MinValue();
}

void ApplicationMain::KeepLoadingFor(int) {
    NotBuiltYet("ApplicationMain::KeepLoadingFor");
}

bool ApplicationMain::LoadingScreenOptimizations() {
    return GlobalFeatureToggleConfig::Instance()->FeatureLoadingScreenOptimizations;
}

void ApplicationMain::Restart() {
    NotBuiltYet("ApplicationMain::Restart");
}

} // namespace Vantreel
