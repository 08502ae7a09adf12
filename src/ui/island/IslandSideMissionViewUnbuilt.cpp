/*
 * Supplies weak fallback definitions for three side mission methods, each passing its own name to
 * NotBuiltYet. A strong definition of the same method in the program takes precedence at link
 * time.
 */
#include "ui/island/IslandSideMissionView.h"

namespace Vantreel {

REFLECT(IslandSideMissionView, type) {}

[[gnu::weak]] auto IslandSideMissionView::ChooseRewardModel(const IslandHorde&)
    -> std::optional<std::pair<WeakAssetReference, std::string>> {
    // The fallback reports itself first and then returns an empty optional, so a caller gets no
    // reward model.
    NotBuiltYet("IslandSideMissionView::ChooseRewardModel");
    return {};
}

[[gnu::weak]] void IslandSideMissionView::ShowObjectUI() {
    NotBuiltYet("IslandSideMissionView::ShowObjectUI");
}

[[gnu::weak]] void IslandSideMissionView::MessageButtonClicked() {
    NotBuiltYet("IslandSideMissionView::MessageButtonClicked");
}

} // namespace Vantreel
