/*
 * Keeps two process-wide records, one for the shown archipelago and one for the shown island, each
 * with the lifeline of the view that set it. The Show functions replace a record whole, and the
 * readers go through Live, which hides a record once its view has died, so that no question or
 * redraw reaches a view that is gone.
 */
#include "metagame/island/ShownMap.h"

#include "engine/core/Immortal.h"
#include "metagame/island/ArchipelagoConfig.h"
#include "metagame/island/IslandConfig.h"

namespace Vantreel {
namespace {

struct ShownArchipelago {
    Lifeline View;
    Ref<ArchipelagoConfig> Config;
    Callback<void()> Redraw;
};

struct ShownIsland {
    Lifeline View;
    Ref<IslandConfig> Config;
    ShownMap::HordeFinder FindHorde;
};

ShownArchipelago& Archipelagos() {
    return Immortal<ShownArchipelago>();
}

ShownIsland& Islands() {
    return Immortal<ShownIsland>();
}

/// The part, while the view that set it is there.
template <class Part>
const Part* Live(const Part& part) {
    return part.View.IsAlive() ? &part : nullptr;
}

} // namespace

Ref<ArchipelagoConfig> ShownMap::Archipelago() {
    const ShownArchipelago* shown = Live(Archipelagos());
    return shown ? shown->Config : nullptr;
}

Ref<IslandConfig> ShownMap::Island() {
    const ShownIsland* shown = Live(Islands());
    return shown ? shown->Config : nullptr;
}

std::optional<Vector3> ShownMap::HordePosition(std::string_view objectId) {
    const ShownIsland* shown = Live(Islands());
    // A dead view and an empty callback both give no position.
    return shown && shown->FindHorde ? shown->FindHorde(objectId) : std::nullopt;
}

void ShownMap::RedrawIslandGroups() {
    if (const ShownArchipelago* shown = Live(Archipelagos())) {
        shown->Redraw();
    }
}

void ShownMap::ShowArchipelago(const Object& view, Ref<ArchipelagoConfig> config, Callback<void()> redraw) {
    Archipelagos() = {view.GetLifeline(), std::move(config), std::move(redraw)};
}

void ShownMap::ShowIsland(const Object& view, Ref<IslandConfig> config, HordeFinder findHorde) {
    Islands() = {view.GetLifeline(), std::move(config), std::move(findHorde)};
}

void ShownMap::ShowNoIsland() {
    Islands() = {};
}

void ShownMap::Forget(const Object& view) {
    // Comparing lifelines lets an old view forget late: when a new view has already taken over the
    // record, the record stays.
    if (Archipelagos().View == view.GetLifeline()) {
        Archipelagos() = {};
    }
    if (Islands().View == view.GetLifeline()) {
        Islands() = {};
    }
}

} // namespace Vantreel
