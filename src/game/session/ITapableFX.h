#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A component that answers a tap on its collider with an effect.
class ITapableFX {
public:
    virtual void PlayTapFX(Vector3 position) = 0;

protected:
    ~ITapableFX() = default;
};

} // namespace Vantreel
