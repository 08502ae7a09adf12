#pragma once

#include <span>
#include <string>

namespace Host {

/// Opens scenes, by name, and templates, by asset path, so that they can be looked at without starting the game.
/// A piece of interface gets a canvas, and if nothing brings a camera, one is set up that has everything in view.
/// Throws an `Engine::Error` for a name that the content does not have.
void OpenPreview(std::span<const std::string> names);

} // namespace Host
