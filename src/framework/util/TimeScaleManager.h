#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The one place that sets the engine's time scale and physics step, from the requests made during a frame.
class TimeScaleManager final : public SceneBehaviour {
    REFLECTED(TimeScaleManager, SceneBehaviour);

public:
    /// Seconds of game time per physics step at time scale 1.
    static constexpr float FixedTimeStep = 0.033333f;

    static Ref<TimeScaleManager> Instance();

    /// The lasting scale, which the requests multiply.
    static float PermanentTimeScale();
    static void SetPermanentTimeScale(float scale);

    /// Slows or stops the next frame. A request has to be repeated in every frame for as long as it holds.
    static void AddScale(float scale);

    /// Back to scale 1 at once. Requests already made in this frame still count.
    static void ResetToDefault();

private:
    void WhenCreated() override;
    void WhenLateUpdated() override;
    void WhenDestroyed() override;

    float _PermanentTimeScale = 1;
    float _FrameScale = 1;
};

} // namespace Vantreel
