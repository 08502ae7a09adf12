#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Leaves blood on the ground.
class BloodPuddleManager {
public:
    BloodPuddleManager() = delete;

    static void Emit(Vector3 position, Vector3 direction) { Emit(position, Vector3::Angle(Vector3::Right, direction)); }
    /// `rotation` is in degrees.
    static void Emit(Vector3 position, float rotation);
};

} // namespace Vantreel
