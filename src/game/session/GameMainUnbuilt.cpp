#include "game/session/GameMain.h"

namespace Vantreel {

[[gnu::weak]] auto GameMain::Mission() -> Ref<IslandMissionConfig> {
    NotBuiltYet("GameMain::Mission");
    return {};
}

[[gnu::weak]] auto GameMain::GameModeCfg() -> Ref<GameModeConfig> {
    NotBuiltYet("GameMain::GameModeCfg");
    return {};
}

[[gnu::weak]] auto GameMain::GetSpawner() -> Ref<Spawner> {
    NotBuiltYet("GameMain::GetSpawner");
    return {};
}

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
