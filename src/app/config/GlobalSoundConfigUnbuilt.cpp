/*
 * Gives the methods of GlobalSoundConfig weak bodies, which call NotBuiltYet with their own name
 * and return empty values; the linker prefers an ordinary definition wherever one is linked in.
 */
#include "app/config/GlobalSoundConfig.h"

namespace Vantreel {

REFLECT(GlobalSoundConfig, type) {}

REFLECT(GlobalSoundConfig::HeroUnlockSound, type) {}

[[gnu::weak]] auto GlobalSoundConfig::Instance() -> Ref<GlobalSoundConfig> {
    NotBuiltYet("GlobalSoundConfig::Instance");
    return {};
}

[[gnu::weak]] auto GlobalSoundConfig::GetHeroUnlockSound(Ref<BaseGameItemConfig>) const -> WeakAssetReference {
    NotBuiltYet("GlobalSoundConfig::GetHeroUnlockSound");
    return {};
}

[[gnu::weak]] void GlobalSoundConfig::SceneLoaded() {
    NotBuiltYet("GlobalSoundConfig::SceneLoaded");
}

} // namespace Vantreel
