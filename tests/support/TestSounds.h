#pragma once

#include "framework/audio/SoundInstance.h"

namespace Vantreel {

/// Gives the game the listener without which nothing plays. It stays across level changes.
Transform& AddListener();

/// The clip configs of the sounds in use, by name and sorted.
std::vector<std::string> PlayingSounds();

/// The sources of the first sound of that name in use: fade-in, loop and fade-out, as far as it has them.
std::vector<Ref<AudioSource>> SourcesOf(std::string_view configName);

} // namespace Vantreel
