#pragma once

#include "engine/math/Vector4.h"
#include "engine/tween/TweenNode.h"

namespace Engine {

/// How a tween reaches the value that it animates. Every kind of value travels as up to four floats.
struct TweenProperty {
    std::function<Vector4()> Get;
    std::function<void(Vector4)> Set;
    /// Used in place of `Set` to go back to the start, by a property that remembers what it was last given.
    std::function<void(Vector4)> Reset = nullptr;
};

/// Moves one value from where it is to an end value, or along a route of its own.
class ValueTween final : public TweenNode {
public:
    /// The value at an eased progress, given the start value.
    using Route = std::function<Vector4(Vector4 start, float progress)>;

    ValueTween(TweenProperty property, Vector4 end, float seconds);
    /// A route has no end value, so `SetRelative` and `From` do not affect it.
    ValueTween(TweenProperty property, Route route, float seconds);

    void SetRelative(bool isRelative) { _IsRelative = isRelative; }
    void From(bool isRelative);

private:
    float LoopDuration() const override { return _Seconds; }
    void Show(float time, int increments, Cues cues) override;
    void ShowStart() override;
    void Begin();

    TweenProperty _Property;
    Route _Route;
    Vector4 _Start;
    Vector4 _End;
    float _Seconds;
    bool _IsRelative = false;
    bool _IsFrom = false;
    bool _HasBegun = false;
};

} // namespace Engine
