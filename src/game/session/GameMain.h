#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Camera;
class RenderTexture;
} // namespace Engine

namespace Vantreel {

class GameModeConfig;
class GS_Action;
class IslandMissionConfig;
class Spawner;

/// The state machine of an action level.
class GameMain {
public:
    /// Both are empty without a mission.
    static Ref<IslandMissionConfig> Mission();
    static Ref<GameModeConfig> GameModeCfg();
    /// Empty outside an action level.
    static Ref<Spawner> GetSpawner();

    /// Renders the camera, if there is one, into the shared screenshot; with `applyBlit` that is blurred.
    static void TakeScreenshot(Ref<Camera> camera, bool applyBlit);
    static Ref<RenderTexture> ScreenShotRenderTexture();

    /// The machine exists, and its active state is a `State`.
    template <class State>
    static bool IsActive() {
        NotBuiltYet("GameMain::IsActive");
        return false;
    }

    /// Empty unless the level is the fight against an island's horde.
    static std::string IslandHordeId();
    static bool VisitingOtherCamp();
};

} // namespace Vantreel
