#include "harrowfen/LevelLauncher.h"

#include "app/ApplicationMain.h"
#include "network/session/Session.h"

namespace Host {

using namespace Vantreel;

void LevelLauncher::Advance() {
    // The horde is generated from the island and the camp, so the session must have fetched both.
    const bool isReady =
        Session::IsInstantiated() && Session::Instance().IsInitialized() && !ApplicationMain::IsLoadingLevel();
    if (_Stage == EStage::Starting && isReady) {
        _Stage = EStage::Loading;
        ApplicationMain::LoadActionGame(_Level);
    }
}

} // namespace Host
