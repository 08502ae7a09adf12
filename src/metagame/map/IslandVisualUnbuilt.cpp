#include "metagame/map/IslandVisual.h"

namespace Vantreel {

REFLECT(IslandVisual, type) {}

[[gnu::weak]] auto IslandVisual::Current() -> Ref<IslandVisual> {
    NotBuiltYet("IslandVisual::Current");
    return {};
}

[[gnu::weak]] auto IslandVisual::IslandConfig() const -> Ref<Vantreel::IslandConfig> {
    NotBuiltYet("IslandVisual::IslandConfig");
    return {};
}

[[gnu::weak]] auto IslandVisual::FindObjectView(std::string_view) const -> Ref<IslandObjectView> {
    NotBuiltYet("IslandVisual::FindObjectView");
    return {};
}

} // namespace Vantreel
