#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/effects/EffectHandle.h"

namespace Vantreel {

class Trap;

/// The figure beside a trap that is being upgraded. It follows the trap, and leaves when the fight starts.
class Mechanic final : public SceneBehaviour {
    REFLECTED(Mechanic, SceneBehaviour);

public:
    Ref<Trap> MyTrap;
    /// Loops on the trap.
    WeakAssetReference UpgradingFX;

    /// Lets go of the trap.
    void Kill();
    void HideVFX();

private:
    void WhenUpdated() override;
    void WhenDestroyed() override { HideVFX(); }
    void ShowVFX();

    EffectHandle _UpgradingFX;
    bool _IsFXPlaying = false;
};

} // namespace Vantreel
