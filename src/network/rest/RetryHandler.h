#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Random waits that grow with each retry, so that clients which failed together do not come back together.
namespace ExponentialJitterBackoff {

inline constexpr int BaseInMs = 500;
inline constexpr int CapInMs = 2500;

/// Milliseconds from the minimum up to, but not including, the minimum times 2^retry or the maximum.
int GetOffset(int retry, int minWaitingInMs = BaseInMs, int maxWaitingInMs = CapInMs);

} // namespace ExponentialJitterBackoff

/// Counts the retries of one request. It travels as the request's tag.
class RetryHandler {
public:
    explicit RetryHandler(int maxRetryAttempts) : _MaxRetryAttempts(maxRetryAttempts) {}

    int Attempts = 0;

    void SetMaxRetryAttempts(int maxRetryAttempts) { _MaxRetryAttempts = maxRetryAttempts; }
    void IncreaseNumAttempts() { ++Attempts; }
    /// Asked after the retry at hand has been counted.
    bool HasRetryLeft() const { return _MaxRetryAttempts >= Attempts; }
    int NextRetryInMs() const { return ExponentialJitterBackoff::GetOffset(Attempts); }

private:
    int _MaxRetryAttempts;
};

} // namespace Vantreel
