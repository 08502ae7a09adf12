#pragma once

#include "framework/content/WeakAssetReference.h"
#include "tutorial/TutorialActionsCollection.h"

namespace Vantreel {

class IslandConfig;

/// A short scripted dialogue on the island map, tied to one island and one occasion: joining it, finishing it, or the
/// fight against its end boss.
class IslandDialog final : public TutorialActionsCollection {
    REFLECTED(IslandDialog, TutorialActionsCollection);

public:
    ENUM(EPlayMode, JoinIsland, FinishIsland, IslandBoss);

    /// Empty for any island.
    WeakAssetReference IslandConfig;
    EPlayMode PlayMode = EPlayMode::JoinIsland;
    /// Called once the last action is done; set by the manager.
    Callback<void()> OnFinish;

    /// The dialogue has no island, or none is given, or it is the given one.
    bool ShouldPlayForIsland(Ref<Vantreel::IslandConfig> config) const;

private:
    void WhenCreated() override;
    void Started() override;
    void Finished() override;

    Ref<Vantreel::IslandConfig> _Config;
};

} // namespace Vantreel
