#include "metagame/map/ArchipelagoView.h"

namespace Vantreel {

REFLECT(ArchipelagoView, type) {}

[[gnu::weak]] auto ArchipelagoView::Instance() -> Ref<ArchipelagoView> {
    NotBuiltYet("ArchipelagoView::Instance");
    return {};
}

[[gnu::weak]] void ArchipelagoView::SetDirty() {
    NotBuiltYet("ArchipelagoView::SetDirty");
}

[[gnu::weak]] void ArchipelagoView::ForceUpdate() {
    NotBuiltYet("ArchipelagoView::ForceUpdate");
}

} // namespace Vantreel
