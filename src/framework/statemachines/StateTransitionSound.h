#pragma once

#include "framework/content/PreloadAssets.h"
#include "framework/statemachines/StateTransitionHandler.h"

namespace Vantreel {

/// Plays a cue. It never holds up a state switch.
class StateTransitionSound final : public StateTransitionHandler, public IPreloadableAssets {
    REFLECTED(StateTransitionSound, StateTransitionHandler);

public:
    /// A sound is left to play out.
    void ForceEnd() override {}
    void PreloadAssets() override;

private:
    void OnTrigger() override;
    Routine PlayDelayed();
    void Play() const;

    WeakAssetReference _Sound;

    /// Always seconds of game time.
    float _Delay = 0.0f;
};

} // namespace Vantreel
