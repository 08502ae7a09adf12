#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class IslandConfig;

/// Plays the dialogues of joining, finishing and the end boss of an island.
class IslandDialogsManager final : public SceneBehaviour {
    REFLECTED(IslandDialogsManager, SceneBehaviour);

public:
    bool IsPlayingDialog() const;
    void PlayIslandEndBossDialogs(Ref<IslandConfig> island);
    void PlayIslandFinishedDialogs(Ref<IslandConfig> island);
};

} // namespace Vantreel
