#pragma once

#include "engine/time/Time.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// A timer on game time, in seconds. Until it is started it is neither ongoing nor ended.
class TimePeriod {
public:
    void Start(float duration);
    void Reset() { *this = {}; }

    bool HasStarted() const { return _HasStarted; }
    bool HasEnded() const { return _HasStarted && Time::GameTime() >= _EndTime; }
    bool IsOngoing() const { return _HasStarted && Time::GameTime() < _EndTime; }

    float StartTime() const { return _StartTime; }
    float EndTime() const { return _EndTime; }
    float Duration() const { return _EndTime - _StartTime; }
    /// Both stop growing at the end.
    float ElapsedTime() const;
    float ElapsedNormalizedTime() const;

private:
    float _EndTime = 0.0f;
    float _StartTime = 0.0f;
    bool _HasStarted = false;
};

} // namespace Vantreel
