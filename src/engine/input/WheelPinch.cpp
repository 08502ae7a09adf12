#include "engine/input/WheelPinch.h"

#include "engine/input/Input.h"

namespace Engine {
namespace {

constexpr int LeftFinger = 1;
constexpr int RightFinger = 2;
constexpr float StartReach = 200;
constexpr float LeastReach = 20;
constexpr float ReachPerNotch = 30;
constexpr float ReachPerFrame = 15;
/// The fingers rest this long, so that the next notch continues the pinch and the lift is no swipe.
constexpr int FramesBeforeLifting = 6;

} // namespace

void WheelPinch::Turn(float notches, Vector2 pointer) {
    _ReachToGo += notches * ReachPerNotch;
    if (!_IsDown) {
        _Center = pointer;
    }
}

void WheelPinch::Advance() {
    if (!_IsDown) {
        if (_ReachToGo != 0) {
            PutDown();
        }
    } else if (_ReachToGo != 0) {
        Move();
    } else if (++_IdleFrames >= FramesBeforeLifting) {
        Lift();
    }
}

void WheelPinch::PutDown() {
    _IsDown = true;
    _Reach = StartReach;
    _IdleFrames = 0;
    InputFeed::TouchDown(_Center - Vector2(_Reach, 0), LeftFinger);
    InputFeed::TouchDown(_Center + Vector2(_Reach, 0), RightFinger);
}

void WheelPinch::Move() {
    _ReachToGo = std::max(_ReachToGo, LeastReach - _Reach);
    const float step = std::clamp(_ReachToGo, -ReachPerFrame, ReachPerFrame);
    _ReachToGo -= step;
    _Reach += step;
    _IdleFrames = 0;
    InputFeed::TouchMove(_Center - Vector2(_Reach, 0), LeftFinger);
    InputFeed::TouchMove(_Center + Vector2(_Reach, 0), RightFinger);
}

/// Cancelled rather than released: a finger that came down on a button must not click it.
void WheelPinch::Lift() {
    _IsDown = false;
    InputFeed::TouchCancel(LeftFinger);
    InputFeed::TouchCancel(RightFinger);
}

} // namespace Engine
