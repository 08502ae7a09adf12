#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "engine/time/DateTime.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The application object: it starts the game, loads levels and handles pause, resume and restart.
class ApplicationMain final : public SceneBehaviour {
    REFLECTED(ApplicationMain, SceneBehaviour);

public:
    /// On the device's local clock; the minimum date until a pause has ended.
    static DateTime LastPauseEnded();
    /// Keeps the loading screen up for at least that many frames.
    static void KeepLoadingFor(int frames);
    static bool LoadingScreenOptimizations();
    static void Restart();
};

} // namespace Vantreel
