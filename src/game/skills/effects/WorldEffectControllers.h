#pragma once

#include "engine/math/AnimationCurve.h"
#include "framework/effects/AbstractEffectController.h"
#include "framework/types/Range.h"

namespace Vantreel {

struct GS_ActionFinishedSignal;

/// Slow motion, which ends with the fight at the latest. The factors of several effects multiply.
class TimeScaleEffectController final : public AbstractEffectController {
    REFLECTED(TimeScaleEffectController, AbstractEffectController);

public:
    float TimeScale = 0.5f;
    /// Seconds into the effect.
    Range Period{0.0f, 30.0f};

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void UpdateEffect() override;

private:
    void OnActionFinished(const GS_ActionFinishedSignal& signal);

    float _Elapsed = 0.0f;
};

/// Zooms the game camera in on the player for a while.
class ZoomAndCenterEffectController final : public AbstractEffectController {
    REFLECTED(ZoomAndCenterEffectController, AbstractEffectController);

public:
    /// Seconds into the effect.
    Range Period{0.0f, 30.0f};
    /// Follow the player, rather than stay on where it stood.
    bool UpdateTarget = false;
    /// The camera's distance: in metres with `ZoomInByDistance`, or else as a share of the present one.
    float ZoomInFactor = 0.33f;
    bool ZoomInByDistance = true;

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void UpdateEffect() override;
    void StopEffect(bool) override { Deactivate(); }

private:
    void Activate();
    void Deactivate();

    float _Elapsed = 0.0f;
    bool _HasActivated = false;
    bool _HasDeactivated = false;
};

/// Sends a gust through the scene's wind.
class WindEffectController final : public AbstractEffectController {
    REFLECTED(WindEffectController, AbstractEffectController);

public:
    /// The wind's multiplier over seconds.
    AnimationCurve Animation;

    void InitializeEffect(InitializeEffectArgs& args) override { args.PlayOrder = EffectCallOrder::Normal; }
    void PlayEffect() override;
};

} // namespace Vantreel
