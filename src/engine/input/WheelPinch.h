#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

/// Plays the turns of a mouse wheel as two fingers that spread or close around the pointer.
class WheelPinch {
public:
    /// Positive notches spread the fingers.
    void Turn(float notches, Vector2 pointer);
    /// Feeds this frame's share of the pinch.
    void Advance();
    /// No finger is down, and no turn waits to be played.
    bool IsIdle() const { return !_IsDown && _ReachToGo == 0; }

private:
    void PutDown();
    void Move();
    void Lift();

    Vector2 _Center;
    /// From the centre to each finger, in pixels.
    float _Reach = 0;
    float _ReachToGo = 0;
    int _IdleFrames = 0;
    bool _IsDown = false;
};

} // namespace Engine
