#include "ui/shop/ResourceBar.h"

namespace Vantreel {

REFLECT(ResourceBar, type) {}

[[gnu::weak]] void ResourceBar::LockItemRefresh(Ref<BaseGameItemConfig>, int) {
    NotBuiltYet("ResourceBar::LockItemRefresh");
}

[[gnu::weak]] void ResourceBar::SetGlobalHidden(bool) {
    NotBuiltYet("ResourceBar::SetGlobalHidden");
}

[[gnu::weak]] void ResourceBar::UnlockAllItemRefresh() {
    NotBuiltYet("ResourceBar::UnlockAllItemRefresh");
}

} // namespace Vantreel
