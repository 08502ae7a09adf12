#pragma clang diagnostic ignored "-Wunused-private-field"
#include "ui/shop/ResourceCollectEffectsManager.h"

namespace Vantreel {

REFLECT(ResourceCollectEffectsManager, type) {}

[[gnu::weak]] void ResourceCollectEffectsManager::PlayCollectEffect(Ref<BaseGameItemConfig>, int, Vector3) {
    NotBuiltYet("ResourceCollectEffectsManager::PlayCollectEffect");
}

} // namespace Vantreel
