#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class ArchipelagoConfig;
class IslandConfig;

/// What the island map shows, for the answers of the model that depend on it. The map's views set it as what they
/// show changes; each part belongs to the view that set it, and reads as none once that view has forgotten it or is
/// gone.
class ShownMap {
public:
    /// Where the map shows a horde of its island, by the horde's object id; nothing for a horde that it doesn't show.
    using HordeFinder = Callback<std::optional<Vector3>(std::string_view objectId)>;

    ShownMap() = delete;

    /// The archipelago configuration that the map view shows; none while there is no map view.
    static Ref<ArchipelagoConfig> Archipelago();
    /// The configuration of the island that the map currently shows; none while it shows none.
    static Ref<IslandConfig> Island();
    /// Where the map shows the horde `objectId` of its island; nothing while it shows no such horde.
    static std::optional<Vector3> HordePosition(std::string_view objectId);
    /// Has the map view redraw its island groups; nothing happens while there is no map view.
    static void RedrawIslandGroups();

    /// `view` shows `config`, and redraws its island groups through `redraw`.
    static void ShowArchipelago(const Object& view, Ref<ArchipelagoConfig> config, Callback<void()> redraw);
    /// `view` is the shown island of configuration `config`, and finds the hordes on it through `findHorde`.
    static void ShowIsland(const Object& view, Ref<IslandConfig> config, HordeFinder findHorde);
    /// The map shows no island.
    static void ShowNoIsland();
    /// Forgets what `view` set; what another view set stays.
    static void Forget(const Object& view);
};

} // namespace Vantreel
