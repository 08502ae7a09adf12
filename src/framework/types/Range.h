#pragma once

#include "engine/reflection/Reflect.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// A tunable number: one value, or a span to draw from. Content may write `3` or `[2, 5]`.
/// Every rounding takes halves to the even neighbour.
class Range {
    REFLECTED_VALUE(Range);

    bool IsRange = false;

    constexpr Range() = default;
    constexpr explicit Range(float single) : _Min(single), _Max(single) {}
    /// In either order. It is a span even when both are equal.
    constexpr Range(float min, float max) : IsRange(true), _Min(std::min(min, max)), _Max(std::max(min, max)) {}

    void Set(float single) { *this = Range(single); }
    void Set(float min, float max) { *this = Range(min, max); }

    float Min() const { return _Min; }
    float Max() const { return _Max; }
    float Single() const { return _Min; }
    int SingleInt() const;

    /// Both bounds can come out. Only a span draws from the generator that all ranges share.
    float Random() const;
    int RandomInt() const;

    float Clamp(float value) const;
    int Clamp(int value) const;
    bool IsInRange(float value) const { return value >= _Min && value <= _Max; }
    bool IsInRange(int value) const { return IsInRange(static_cast<float>(value)); }
    void RoundToInt();

    /// Always a span.
    friend Range operator*(float factor, const Range& range) { return {range._Min * factor, range._Max * factor}; }
    friend bool operator==(const Range&, const Range&) = default;

    std::string ToString() const;
    bool ReadContent(const Json& json, ContentReader& reader);

private:
    float _Min = 0.0f;
    float _Max = 0.0f;
};

} // namespace Vantreel
