#pragma once

namespace Engine {

/// The writing side of `Time`, for the frame loop and the scheduler.
namespace FrameClock {

void BeginFrame(float realSeconds);

/// True, with `Time::DeltaTime` set to the fixed step, as long as another fixed step fits into this frame.
bool BeginFixedStep();

void MarkLevelLoaded();

/// `Time::GameTime` at full precision.
double PreciseGameTime();

} // namespace FrameClock
} // namespace Engine
