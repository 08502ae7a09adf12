/*
 * Registers the spawner for reflection, hands its start on to Super, and leaves its other methods
 * weak, so that a strong definition of the same function wins at link time.
 */
#include "ui/shop/ResourceBarSpawner.h"

namespace Vantreel {

REFLECT(ResourceBarSpawner, type) {}

[[gnu::weak]] void ResourceBarSpawner::Show() {
    NotBuiltYet("ResourceBarSpawner::Show");
}

[[gnu::weak]] void ResourceBarSpawner::SetInteractable(bool) {
    NotBuiltYet("ResourceBarSpawner::SetInteractable");
}

[[gnu::weak]] void ResourceBarSpawner::Refresh(ResourceBar&) const {
    NotBuiltYet("ResourceBarSpawner::Refresh");
}

[[gnu::weak]] void ResourceBarSpawner::CreatePreview() {
    NotBuiltYet("ResourceBarSpawner::CreatePreview");
}

void ResourceBarSpawner::WhenStarted() {
    Super::WhenStarted();
}

} // namespace Vantreel
