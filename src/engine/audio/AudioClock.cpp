/*
 * Derives a pausable time from the frame's audio time by subtracting the pauses.
 */
#include "engine/audio/AudioClock.h"

#include "engine/time/Time.h"

namespace Engine::AudioClock {

namespace {

std::optional<double> pausedSince;
double secondsPaused = 0.0;

} // namespace

double Now() {
    return Time::AudioTime();
}

double Unpaused() {
    // Paused from 10 to 14, this stays at 10 meanwhile and gives 16 when `Now` is 20.
    return pausedSince.value_or(Now()) - secondsPaused;
}

bool IsPaused() {
    return pausedSince.has_value();
}

void SetPaused(bool isPaused) {
    if (isPaused && !pausedSince) {
        pausedSince = Now();
    } else if (!isPaused && pausedSince) {
        // Repeated calls with the same state change nothing, so a pause is counted once.
        secondsPaused += Now() - *std::exchange(pausedSince, std::nullopt);
    }
}

} // namespace Engine::AudioClock
