#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The point from which positional sounds are heard. Volume and pause hold for the whole game.
class AudioListener final : public Component {
    REFLECTED(AudioListener, Component);

public:
    /// The master volume, from 0 to 1.
    static float Volume();
    static void SetVolume(float volume);

    /// A pause holds every source that does not ignore it.
    static bool IsPaused();
    static void SetPaused(bool isPaused);
};

} // namespace Engine
