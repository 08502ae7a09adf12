#include "game/session/GameMain.h"

namespace Vantreel {

[[gnu::weak]] void GameMain::TakeScreenshot(Ref<Camera>, bool) {
    NotBuiltYet("GameMain::TakeScreenshot");
}

[[gnu::weak]] auto GameMain::ScreenShotRenderTexture() -> Ref<RenderTexture> {
    NotBuiltYet("GameMain::ScreenShotRenderTexture");
    return {};
}

} // namespace Vantreel
