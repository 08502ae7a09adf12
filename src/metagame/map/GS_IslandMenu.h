#pragma once

#include "metagame/map/MetaGameMain.h"

namespace Vantreel {

/// The phase of the meta-game that shows the island map.
class GS_IslandMenu final : public GlobalGameState<MetaGameMain::EState, GS_IslandMenu> {
    REFLECTED(GS_IslandMenu, GlobalGameState<MetaGameMain::EState, GS_IslandMenu>);

public:
    /// Loads the meta-game straight into this phase.
    static void LoadIslandMenu();

    MetaGameMain::EState StateId() const override { return MetaGameMain::EState::IslandView; }
};

} // namespace Vantreel
