#include "engine/input/Fingers.h"

namespace Engine {

void Fingers::Update(std::span<const Touch> touches) {
    const auto hasPhase = [touches](ETouchPhase phase) {
        return std::ranges::find(touches, phase, &Touch::Phase) != touches.end();
    };
    _HasNewFinger = hasPhase(ETouchPhase::Began);
    _WasCanceled = hasPhase(ETouchPhase::Canceled);

    _Previous = std::exchange(_Now, {});
    _Ids.clear();
    Vector2 sum;
    for (const Touch& touch : touches) {
        if (!touch.IsDown()) {
            continue;
        }
        if (Count() == 1) {
            _Now.Spread = touch.Position - sum;
        }
        sum += touch.Position;
        _Ids.push_back(touch.FingerId);
    }
    if (Count() == 0) {
        _Now.Centre = touches.size() == 1 ? touches.front().Position : _Previous.Centre;
        return;
    }
    _Now.Centre = sum / static_cast<float>(Count());
    if (_HasNewFinger || _Ids.size() != touches.size()) {
        _Start = _Previous = _Now;
    }
}

} // namespace Engine
