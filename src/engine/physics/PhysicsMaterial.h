#pragma once

#include "engine/scene/DataAsset.h"

namespace Engine {

/// How a collider's surface rubs and bounces. The values of two surfaces in contact are multiplied.
class PhysicsMaterial final : public DataAsset {
    REFLECTED(PhysicsMaterial, DataAsset);

public:
    /// Also that of a collider without a material.
    static constexpr float DefaultFriction = 0.8f;

    float Friction = DefaultFriction;
    /// From 0 to 1.
    float Bounciness = 0.0f;
};

} // namespace Engine
