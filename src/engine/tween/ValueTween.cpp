/*
 * Computes a value between two ends, or along a route, and writes it through the property's
 * setter. The start is read lazily by `Begin`, on the first `Show` or in `From`, so it reflects
 * the value at that moment. Later calls reuse it.
 */
#include "engine/tween/ValueTween.h"

namespace Engine {

ValueTween::ValueTween(TweenProperty property, Vector4 end, float seconds)
    : _Property(std::move(property)), _End(end), _Seconds(std::max(seconds, 0.0f)) {}

ValueTween::ValueTween(TweenProperty property, Route route, float seconds)
    : _Property(std::move(property)), _Route(std::move(route)), _Seconds(std::max(seconds, 0.0f)) {}

void ValueTween::From(bool isRelative) {
    if (_Route || HasLostTarget()) {
        return;
    }
    if (!std::exchange(_IsFrom, true)) {
        _IsRelative = isRelative;
        Begin();
        // Swapping must follow `Begin`, which resolves a relative end: at 10 with a relative 5,
        // the ends 10 and 15 become 15 and 10.
        std::swap(_Start, _End);
    }
    ShowStart();
}

void ValueTween::Show(float time, int increments, Cues) {
    Begin();
    // A zero duration counts as finished, which also avoids dividing by zero.
    const float progress = _Seconds > 0.0f ? Eased(Ease, time / _Seconds) : 1.0f;
    if (_Route) {
        _Property.Set(_Route(_Start, progress));
        return;
    }
    // Weighting both ends, unlike adding their difference, lands exactly on the end value.
    const Vector4 value = _Start * (1.0f - progress) + _End * progress;
    // Each increment shifts the result by one whole distance: from 2 to 5 with 2 increments, the
    // end shows 5 + 3 * 2 = 11.
    _Property.Set(value + (_End - _Start) * static_cast<float>(increments));
}

void ValueTween::ShowStart() {
    // Before `Begin`, `_Start` has not been read and must not be written to the target.
    if (_HasBegun) {
        (_Property.Reset ? _Property.Reset : _Property.Set)(_Start);
    }
}

void ValueTween::Begin() {
    if (std::exchange(_HasBegun, true)) {
        return;
    }
    _Start = _Property.Get();
    if (_IsRelative) {
        _End += _Start;
    }
}

} // namespace Engine
