/*
 * Reads time from the machine's clocks or, once `Drive` has been called, from two stored values
 * that `Advance` moves together. One mutex guards these and the chosen zone offset. `Stopwatch`
 * reads `RealTime`, so it follows driven time too.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

/// What the clocks read while they are driven by hand.
struct DrivenTime {
    DateTime UtcNow;
    TimeSpan RealTime;
};

// Not recursive: a method that holds it must not call another that locks it. `Now` therefore takes
// it twice in turn, through `UtcNow` and then `ZoneOffset`.
std::mutex StateMutex;
std::optional<DrivenTime> Driven;
std::optional<TimeSpan> ChosenZoneOffset;

template <class Duration>
TimeSpan ToTimeSpan(Duration duration) {
    // The cast drops what is smaller than a tick: 1,250 ns becomes 12 ticks.
    return TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(duration).count());
}

TimeSpan MachineZoneOffset(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    // `tm_gmtoff` is in seconds east of UTC and includes summer time at that moment, so +02:00
    // arrives as 7200.
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

} // namespace

DateTime Clock::UtcNow() {
    const std::scoped_lock lock(StateMutex);
    return Driven ? Driven->UtcNow
                  : DateTime::UnixEpoch() + ToTimeSpan(std::chrono::system_clock::now().time_since_epoch());
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

TimeSpan Clock::RealTime() {
    static const auto start = std::chrono::steady_clock::now();
    const std::scoped_lock lock(StateMutex);
    return Driven ? Driven->RealTime : ToTimeSpan(std::chrono::steady_clock::now() - start);
}

TimeSpan Clock::ZoneOffset() {
    const std::scoped_lock lock(StateMutex);
    if (ChosenZoneOffset) {
        return *ChosenZoneOffset;
    }
    return Driven ? TimeSpan::Zero() : MachineZoneOffset(std::time(nullptr));
}

TimeSpan Clock::ZoneOffsetAt(DateTime utc) {
    const std::scoped_lock lock(StateMutex);
    if (ChosenZoneOffset) {
        return *ChosenZoneOffset;
    }
    const auto seconds = (utc.WithKind(EDateTimeKind::Utc) - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    return Driven ? TimeSpan::Zero() : MachineZoneOffset(static_cast<std::time_t>(seconds));
}

void Clock::SetZoneOffset(TimeSpan offset) {
    const std::scoped_lock lock(StateMutex);
    ChosenZoneOffset = offset;
}

void Clock::Drive(DateTime start) {
    const std::scoped_lock lock(StateMutex);
    // `WithKind` relabels `start` without shifting it. Keeping `RealTime` lets a later call set
    // the date back without a running stopwatch going negative.
    Driven = DrivenTime{start.WithKind(EDateTimeKind::Utc), Driven ? Driven->RealTime : TimeSpan::Zero()};
}

bool Clock::IsDriven() {
    const std::scoped_lock lock(StateMutex);
    return Driven.has_value();
}

void Clock::Advance(TimeSpan span) {
    const std::scoped_lock lock(StateMutex);
    if (!Driven) {
        throw InvalidOperationError("Only a driven clock can be advanced");
    }
    if (span < TimeSpan::Zero()) {
        throw ArgumentError("Time does not run backwards");
    }
    // The date goes first because it throws past the year 9999, and `RealTime` then stays
    // unchanged as well.
    Driven->UtcNow += span;
    Driven->RealTime += span;
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

TimeSpan Stopwatch::Elapsed() const {
    return _StartedAt ? _Accumulated + (Clock::RealTime() - *_StartedAt) : _Accumulated;
}

void Stopwatch::Start() {
    // Starting again while running keeps the earlier start, so no time is lost.
    if (!_StartedAt) {
        _StartedAt = Clock::RealTime();
    }
}

void Stopwatch::Stop() {
    // Must come before the reset, which would otherwise drop the running stretch. After runs of 3
    // s and 2 s this holds 5 s.
    _Accumulated = Elapsed();
    _StartedAt.reset();
}

} // namespace Engine
