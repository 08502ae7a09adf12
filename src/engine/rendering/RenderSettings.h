#pragma once

#include "engine/math/Color.h"

namespace Engine {

/// How much effort drawing may take.
struct QualitySettings {
    static constexpr int HighestLevel = 3;

    /// 0 draws no shadows; each level above it draws finer ones.
    static inline int Level = 2;
    /// How far from the camera shadows reach, in metres.
    static inline float ShadowDistance = 48;
    /// How many times textures may be halved.
    static inline int TextureLimit = 0;
    static inline int MaximumShaderLevel = 400;
    /// Frames per second; 0 or less leaves the pace to the host.
    static inline int TargetFrameRate = -1;
    /// Display refreshes per frame; 0 does not wait for the display.
    static inline int VerticalSyncCount = 1;
};

/// The light that reaches every surface, whatever way it faces.
struct AmbientLight {
    static inline Color FlatColor{0.42f, 0.44f, 0.5f, 1};
    static inline float Intensity = 1;
};

} // namespace Engine
