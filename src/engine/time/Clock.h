#pragma once

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Engine {

/// The wall clock and the monotonic clock: the machine's, or driven by hand. Safe to use from any thread.
class Clock {
public:
    Clock() = delete;

    static DateTime UtcNow();
    /// `UtcNow` in the device's time zone.
    static DateTime Now();

    /// Time since the program started. It never runs backwards.
    static TimeSpan RealTime();
    static double RealSeconds() { return RealTime().TotalSeconds(); }

    /// Local time minus UTC: what was set, or else the machine's offset (zero on a driven clock).
    static TimeSpan ZoneOffset();
    /// The same at that moment, which differs from now across a change to or from summer time.
    static TimeSpan ZoneOffsetAt(DateTime utc);
    static void SetZoneOffset(TimeSpan offset);

    /// From now on time passes only through `Advance`. The first call restarts `RealTime` at zero, so that driven runs
    /// repeat; a later call only sets the wall clock, as a user who changes the device's date would.
    static void Drive(DateTime start);
    static bool IsDriven();
    /// Moves a driven clock on. Throws `InvalidOperationError` on the machine's clock.
    static void Advance(TimeSpan span);
};

/// Measures stretches of `Clock::RealTime`.
class Stopwatch {
public:
    static Stopwatch StartNew();

    bool IsRunning() const { return _StartedAt.has_value(); }
    TimeSpan Elapsed() const;
    std::int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::TicksPerMillisecond; }

    /// Starts, or goes on after `Stop`.
    void Start();
    void Stop();
    /// Stops and forgets the elapsed time.
    void Reset() { *this = {}; }
    void Restart() { *this = StartNew(); }

private:
    TimeSpan _Accumulated;
    std::optional<TimeSpan> _StartedAt;
};

} // namespace Engine
