#pragma once

#include "engine/audio/AudioListener.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Pulls the game's one audio listener after the spot where the main camera looks at the ground, so that an action
/// level is heard from close by and not from the camera.
class AudioListenerRubberband final : public SceneBehaviour {
    REFLECTED(AudioListenerRubberband, SceneBehaviour);

public:
    /// Takes no part in the movement, which `AudioListenerSettings` alone decides.
    Vector3 Offset;

private:
    /// Makes the listener, which lasts for the whole run.
    static void ApplicationStartMethod();

    void WhenStarted() override;
    void WhenUpdated() override;

    Ref<AudioListener> _Listener;
};

/// The same for the island map, where the listener also rises with a camera that climbs high.
class IslandAudioListenerRubberbandInternal final : public SceneBehaviour {
    REFLECTED(IslandAudioListenerRubberbandInternal, SceneBehaviour);

private:
    void WhenStarted() override;
    void WhenUpdated() override;

    Ref<AudioListener> _Listener;
};

} // namespace Vantreel
