/*
 * Draws one frame of the current scene into an offscreen device and reads its pixels back, for
 * checking or saving.
 */
#include "support/TestScreen.h"

#include "engine/rendering/Graphics.h"
#include "support/EngineTest.h"

namespace Engine {

Host::Picture TestScreen::Capture() {
    _Device.BeginScreen();
    Graphics::RenderFrame();
    _Device.EndFrame();
    return _Device.ReadScreen();
}

void SaveScreenshot(const std::filesystem::path& file) {
    TestScreen screen;
    EngineTest::Step();
    screen.Capture().SavePng(file);
}

} // namespace Engine
