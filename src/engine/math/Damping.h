#pragma once

#include <algorithm>

namespace Engine {

/// One time step of a critically damped spring, shared by the `SmoothDamp` of floats and vectors.
class Damping {
public:
    Damping(float smoothTime, float deltaTime)
        : _SmoothTime(std::max(MinSmoothTime, smoothTime)), _Frequency(2.0f / _SmoothTime), _DeltaTime(deltaTime) {}

    float SmoothTime() const { return _SmoothTime; }

    /// `lag` is how far `current` lies from the spring's rest point.
    template <class T>
    T Step(T current, T lag, T& velocity) const {
        const float decay = Decay(_Frequency * _DeltaTime);
        const T drift = (velocity + lag * _Frequency) * _DeltaTime;
        velocity = (velocity - drift * _Frequency) * decay;
        return current - lag + (lag + drift) * decay;
    }

private:
    static constexpr float MinSmoothTime = 0.0001f;

    /// Close to exp(-x), and the same on every platform.
    static float Decay(float x) { return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x); }

    float _SmoothTime;
    float _Frequency;
    float _DeltaTime;
};

} // namespace Engine
