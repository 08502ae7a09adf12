#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class ArchipelagoConfig;
class IslandVisual;

/// Says whether the map has gained or lost its current island; a change from one island to another is not one.
struct IslandStatusChangedSignal {
    bool OnIsland = false;
};

/// The map of all islands.
class ArchipelagoView final : public SceneBehaviour {
    REFLECTED(ArchipelagoView, SceneBehaviour);

public:
    /// Empty outside the map scene.
    static Ref<ArchipelagoView> Instance();
    /// The island that is shown, if any.
    static inline Ref<IslandVisual> CurrentIsland;

    Ref<Vantreel::ArchipelagoConfig> ArchipelagoConfig;

    /// Has the island groups drawn again.
    void SetDirty();
    /// The same at once.
    void ForceUpdate();
};

} // namespace Vantreel
