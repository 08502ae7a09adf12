#pragma once

#include "engine/scene/DataAsset.h"

namespace Engine {

/// A recording, of which the silent simulation needs only the length.
class AudioClip final : public DataAsset {
    REFLECTED(AudioClip, DataAsset);

public:
    /// Seconds at pitch 1.
    float Length = 1.0f;
};

} // namespace Engine
