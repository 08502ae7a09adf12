#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Where the audio listener hovers over the spot that the camera looks at, and how fast it gets there.
class AudioListenerSettings final : public DataAsset {
    REFLECTED(AudioListenerSettings, DataAsset);

public:
    static constexpr std::string_view AssetGUID = "fc941d2ac9ff5604d835254e3e277eca";

    /// Metres above the ground.
    float Up = 5.0f;
    /// Metres along the camera's view; negative is towards the camera.
    float Forward = -7.0f;
    /// Per second: a frame covers this times its length of the remaining distance.
    float Damping = 4.0f;

    /// Loaded on first use, and again after it was unloaded.
    static Ref<AudioListenerSettings> Instance();

private:
    static inline Ref<AudioListenerSettings> _Instance;
};

} // namespace Vantreel
