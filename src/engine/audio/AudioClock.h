#pragma once

/// The time that sounds play on, in seconds. It ignores the time scale and moves on once a frame.
namespace Engine::AudioClock {

double Now();
/// Stands still while the listener is paused.
double Unpaused();

bool IsPaused();
void SetPaused(bool isPaused);

} // namespace Engine::AudioClock
