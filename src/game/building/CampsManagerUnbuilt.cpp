#include "game/building/CampsManager.h"

namespace Vantreel {

REFLECT(CampsManager, type) {}

[[gnu::weak]] auto CampsManager::Instance() -> Ref<CampsManager> {
    NotBuiltYet("CampsManager::Instance");
    return {};
}

[[gnu::weak]] auto CampsManager::IsDead() const -> bool {
    NotBuiltYet("CampsManager::IsDead");
    return {};
}

} // namespace Vantreel
