#pragma once

#include "framework/content/PreloadAssets.h"
#include "framework/effects/EffectHandle.h"
#include "framework/statemachines/StateTransitionHandler.h"

namespace Vantreel {

/// Plays a pooled effect at its object. It never holds up a state switch.
class StateTransitionEffect final : public StateTransitionHandler, public IPreloadableAssets {
    REFLECTED(StateTransitionEffect, StateTransitionHandler);

public:
    /// Stops the latest effect. One that is still waiting for its delay appears all the same.
    void ForceEnd() override;
    void PreloadAssets() override;

private:
    void OnTrigger() override;
    Routine PlayDelayed();
    void Play();

    WeakAssetReference _Effect;

    /// Seconds.
    float _Delay = 0.0f;

    /// `ForceEnd` cuts the effect off instead of stopping it as authored.
    bool _StopPlayImmediate = true;
    EffectHandle _Handle;
};

} // namespace Vantreel
