#include "ui/shop/ResourceBarSpawner.h"

namespace Vantreel {

REFLECT(ResourceBarSpawner, type) {}

[[gnu::weak]] void ResourceBarSpawner::Show() {
    NotBuiltYet("ResourceBarSpawner::Show");
}

} // namespace Vantreel
