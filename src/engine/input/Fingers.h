#pragma once

#include <vector>

#include "engine/input/Input.h"

namespace Engine {

/// The fingers on the screen, taken as a group. Movement counts from the frame in which the group last changed, so a
/// finger that joins a drag starts a clean two-finger gesture.
class Fingers {
public:
    void Update(std::span<const Touch> touches);

    int Count() const { return static_cast<int>(_Ids.size()); }
    const std::vector<int>& Ids() const { return _Ids; }
    /// A finger came down in this frame.
    bool HasNewFinger() const { return _HasNewFinger; }
    /// The system took a finger away in this frame.
    bool WasCanceled() const { return _WasCanceled; }

    /// The average position; in the frame in which the last finger lifts, where it did.
    Vector2 Centre() const { return _Now.Centre; }
    Vector2 StartCentre() const { return _Start.Centre; }

    /// From the first finger to the second; zero with fewer than two.
    Vector2 Spread() const { return _Now.Spread; }
    Vector2 PreviousSpread() const { return _Previous.Spread; }
    Vector2 StartSpread() const { return _Start.Spread; }

    /// Pixels that the group has moved as a whole, and by which its first two fingers have parted or closed.
    float Travel() const { return Vector2::Distance(Centre(), StartCentre()); }
    float Stretch() const { return std::abs(Spread().Magnitude() - StartSpread().Magnitude()); }

private:
    struct Shape {
        Vector2 Centre;
        Vector2 Spread;
    };

    std::vector<int> _Ids;
    Shape _Start;
    Shape _Previous;
    Shape _Now;
    bool _HasNewFinger = false;
    bool _WasCanceled = false;
};

} // namespace Engine
