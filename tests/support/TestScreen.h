#pragma once

#include "harrowfen/drawing/GlDevice.h"
#include "harrowfen/drawing/OffscreenContext.h"

namespace Engine {

/// The host's renderer without a window. While it lives, render textures get real pixels and the screen can be read.
class TestScreen {
public:
    /// Draws the present state; no time passes.
    Host::Picture Capture();

private:
    Host::OffscreenContext _Context;
    Host::GlDevice _Device;
};

/// Plays one frame and writes it as a PNG, to look at what a test has set up.
void SaveScreenshot(const std::filesystem::path& file);

} // namespace Engine
