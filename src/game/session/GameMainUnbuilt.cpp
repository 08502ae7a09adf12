#include "game/session/GameMain.h"

namespace Vantreel {

[[gnu::weak]] void GameMain::TakeScreenshot(Ref<Camera>, bool) {
    NotBuiltYet("GameMain::TakeScreenshot");
}

[[gnu::weak]] auto GameMain::ScreenShotRenderTexture() -> Ref<RenderTexture> {
    NotBuiltYet("GameMain::ScreenShotRenderTexture");
    return {};
}

[[gnu::weak]] auto GameMain::IslandHordeId() -> std::string {
    NotBuiltYet("GameMain::IslandHordeId");
    return {};
}

[[gnu::weak]] auto GameMain::VisitingOtherCamp() -> bool {
    NotBuiltYet("GameMain::VisitingOtherCamp");
    return {};
}

} // namespace Vantreel
