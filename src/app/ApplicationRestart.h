#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class RenderTexture;
}

namespace Vantreel {

/// Takes the running game back to where it was after the entry scene, and starts it again. Meanwhile the last picture
/// stays on the screen.
class ApplicationRestart final : public SceneBehaviour {
    REFLECTED(ApplicationRestart, SceneBehaviour);

public:
    /// A request during a restart changes nothing.
    static void RestartApplication();
    /// From the request until the game starts again.
    static bool IsUnderway();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;

    void FreezeScreen();
    Routine StartImplementation();
    void OnError(const std::exception& exception);
    void Finish();

    Ref<RenderTexture> _Screenshot;
};

} // namespace Vantreel
