/*
 * Derives progress from two stamps of the game clock, so nothing has to tick it.
 */
#include "framework/types/TimePeriod.h"

namespace Vantreel {

void TimePeriod::Start(float duration) {
    _StartTime = Time::GameTime();
    _EndTime = _StartTime + duration;
    _HasStarted = true;
}

float TimePeriod::ElapsedTime() const {
    return _HasStarted ? std::min(Time::GameTime(), _EndTime) - _StartTime : 0.0f;
}

float TimePeriod::ElapsedNormalizedTime() const {
    // Avoids dividing by zero: a started period of no length is complete at once.
    if (Duration() <= 0.0f) {
        return HasEnded() ? 1.0f : 0.0f;
    }
    return ElapsedTime() / Duration();
}

} // namespace Vantreel
