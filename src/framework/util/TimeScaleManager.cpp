/*
 * Gathers scale requests during a frame and applies their product with the lasting scale in the
 * late update. Setting the lasting scale therefore takes effect there too, while a reset also
 * applies at once.
 */
#include "framework/util/TimeScaleManager.h"

#include "engine/time/Time.h"
#include "framework/core/Globals.h"

namespace Vantreel {
namespace {

constexpr float ShortestFixedStep = 0.01f;

/// The physics step shrinks with the scale, so that slow motion stays smooth.
void ApplyScale(float scale) {
    // Must come first, because the next line reads the scale back. Scale 0.5 gives a step of about
    // 0.0167; 0.1 would give 0.0033 and is raised to 0.01, which also keeps the step above zero
    // when time stands still.
    Time::SetTimeScale(scale);
    Time::SetFixedDeltaTime(std::max(ShortestFixedStep, Time::TimeScale() * TimeScaleManager::FixedTimeStep));
}

} // namespace

REFLECT(TimeScaleManager, type) {}
GLOBAL(TimeScaleManager);

Ref<TimeScaleManager> TimeScaleManager::Instance() {
    return Globals<TimeScaleManager>::Instance();
}

float TimeScaleManager::PermanentTimeScale() {
    return Instance()->_PermanentTimeScale;
}

void TimeScaleManager::SetPermanentTimeScale(float scale) {
    Instance()->_PermanentTimeScale = scale;
}

void TimeScaleManager::AddScale(float scale) {
    Instance()->_FrameScale *= scale;
}

void TimeScaleManager::ResetToDefault() {
    SetPermanentTimeScale(1);
    ApplyScale(1);
}

void TimeScaleManager::WhenCreated() {
    ApplyScale(1);
}

void TimeScaleManager::WhenLateUpdated() {
    // Requests multiply, so two of 0.5 give 0.25 and a single 0 stops time. The exchange clears
    // them for the next frame.
    ApplyScale(_PermanentTimeScale * std::exchange(_FrameScale, 1.0f));
}

void TimeScaleManager::WhenDestroyed() {
    // The engine's scale outlives this object, so a slowdown must not be left behind.
    ApplyScale(1);
}

} // namespace Vantreel
