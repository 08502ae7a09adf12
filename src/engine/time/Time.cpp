/*
 * Keeps the clocks of the frame loop in one shared record that most getters read. BeginFrame comes
 * first in a frame: it moves the times on and adds the scaled frame time to a store for physics.
 * BeginFixedStep is then called until it returns false, each success taking one step out of that
 * store.
 */
#include "engine/time/Time.h"

#include "engine/time/Clock.h"
#include "engine/time/FrameClock.h"

#include <algorithm>

namespace Engine {
namespace {

/// After a long frame, physics gives up the time that it cannot make good within this many steps.
constexpr int MaxFixedStepsPerFrame = 50;
// A step of 0 would fit again and again, so the fixed loop would not end.
constexpr float MinFixedDeltaTime = 0.0001f;

struct Clocks {
    int Frame = 1;
    double Game = 0.0;
    double Unscaled = 0.0;
    double LevelLoadedAt = 0.0;
    // Scaled time that physics has yet to consume. A rest shorter than a step carries over: 0.05 s
    // with steps of 0.02 s runs two and keeps about 0.01 s.
    double UnsimulatedTime = 0.0;
    float Delta = 0.0f;
    float UnscaledDelta = 0.0f;
    float Scale = 1.0f;
    float FixedDelta = Time::DefaultFixedDeltaTime;
    bool IsInFixedStep = false;
};

constinit Clocks clocks;

} // namespace

int Time::FrameCount() {
    return clocks.Frame;
}

float Time::GameTime() {
    return static_cast<float>(clocks.Game);
}

float Time::DeltaTime() {
    return clocks.IsInFixedStep ? clocks.FixedDelta : clocks.Delta;
}

float Time::TimeSinceLevelLoad() {
    return static_cast<float>(clocks.Game - clocks.LevelLoadedAt);
}

float Time::UnscaledTime() {
    return static_cast<float>(clocks.Unscaled);
}

float Time::UnscaledDeltaTime() {
    return clocks.UnscaledDelta;
}

float Time::RealTime() {
    return static_cast<float>(Clock::RealSeconds());
}

double Time::AudioTime() {
    return clocks.Unscaled;
}

float Time::TimeScale() {
    return clocks.Scale;
}

void Time::SetTimeScale(float scale) {
    clocks.Scale = std::max(0.0f, scale);
}

float Time::FixedDeltaTime() {
    return clocks.FixedDelta;
}

void Time::SetFixedDeltaTime(float seconds) {
    clocks.FixedDelta = std::max(MinFixedDeltaTime, seconds);
}

void FrameClock::BeginFrame(float realSeconds) {
    if (Clock::IsDriven()) {
        Clock::Advance(TimeSpan::FromTicks(std::llround(double{realSeconds} * TimeSpan::TicksPerSecond)));
    }
    ++clocks.Frame;
    clocks.UnscaledDelta = realSeconds;
    clocks.Delta = realSeconds * clocks.Scale;
    clocks.Unscaled += clocks.UnscaledDelta;
    clocks.Game += clocks.Delta;
    // With the default step the store holds at most 50 * 0.02 = 1 s, so a 5 s frame loses 4 s of
    // physics, though not of game time.
    clocks.UnsimulatedTime =
        std::min<double>(clocks.UnsimulatedTime + clocks.Delta, MaxFixedStepsPerFrame * clocks.FixedDelta);
}

bool FrameClock::BeginFixedStep() {
    // The call that returns false also clears the flag, which returns DeltaTime to the frame's
    // length.
    clocks.IsInFixedStep = clocks.UnsimulatedTime >= clocks.FixedDelta;
    if (clocks.IsInFixedStep) {
        clocks.UnsimulatedTime -= clocks.FixedDelta;
    }
    return clocks.IsInFixedStep;
}

void FrameClock::MarkLevelLoaded() {
    clocks.LevelLoadedAt = clocks.Game;
}

double FrameClock::PreciseGameTime() {
    return clocks.Game;
}

} // namespace Engine
