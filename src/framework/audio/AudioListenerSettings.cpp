/*
 * Loads the shared listener settings by their fixed GUID and keeps the reference; while that is
 * empty, each call tries to load again.
 */
#include "framework/audio/AudioListenerSettings.h"

#include "framework/content/ContentManager.h"

namespace Vantreel {

REFLECT(AudioListenerSettings, type) {
    type.FIELD(Up).FIELD(Forward).FIELD(Damping);
}

Ref<AudioListenerSettings> AudioListenerSettings::Instance() {
    if (!_Instance) {
        const auto reference = WeakAssetReference::CreateFromGUID(std::string(AssetGUID));
        _Instance = ContentManager::Load<AudioListenerSettings>(reference);
    }
    return _Instance;
}

} // namespace Vantreel
