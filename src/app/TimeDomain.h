#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Calls listeners every frame, or every half second of game time.
///
/// A listener is held at most once. Registration goes through `DoOnMainThread`, so any thread may do it. A listener
/// added during a tick is first called in the next one, and one removed during a tick is not called again. A listener
/// that throws ends the frame's ticks.
class TimeDomain final : public SceneBehaviour {
    REFLECTED(TimeDomain, SceneBehaviour);

public:
    static TimeDomain& Instance();

    /// The listener gets the frame's duration in seconds of game time.
    void RegisterToTick(Callback<void(float)> action);
    void DeRegisterFromTick(Callback<void(float)> action);

    void RegisterToTick500ms(Callback<void()> action);
    void DeRegisterFromTick500ms(Callback<void()> action);

private:
    void WhenUpdated() override;

    /// In milliseconds.
    float _Tick500msAccumulator = 0;
    Delegate<void(float)> _TickList;
    Delegate<void()> _Tick500msList;
};

} // namespace Vantreel
