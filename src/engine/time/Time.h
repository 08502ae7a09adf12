#pragma once

namespace Engine {

/// The clocks of the frame loop, in seconds. But for `RealTime` they stand still within a frame.
namespace Time {

/// Never 0.
int FrameCount();

/// Scaled by `TimeScale`. During a fixed step, `DeltaTime` is that step's length.
float GameTime();
float DeltaTime();
float TimeSinceLevelLoad();

float UnscaledTime();
float UnscaledDeltaTime();

/// Since the program started, read from the `Clock` at the moment of the call.
float RealTime();

/// The unscaled time at full precision, for scheduling sound.
double AudioTime();

/// A new scale applies from the next frame on. Negative values count as 0.
float TimeScale();
void SetTimeScale(float scale);

/// Seconds per physics step until someone sets another.
inline constexpr float DefaultFixedDeltaTime = 0.02f;
float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);

} // namespace Time
} // namespace Engine
