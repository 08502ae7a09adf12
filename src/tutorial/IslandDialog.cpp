/*
 * Loads the dialogue's island config once on creation, so that ShouldPlayForIsland can compare
 * against it. Each start rearms the actions, and the end is passed on through OnFinish if it is
 * set.
 */
#include "tutorial/IslandDialog.h"

#include "framework/core/Dbg.h"
#include "metagame/island/IslandConfig.h"
#include "tutorial/TutorialBase.h"

namespace Vantreel {

REFLECT(IslandDialog, type) {
    type.FIELD(IslandConfig).FIELD(PlayMode);
}

void IslandDialog::WhenCreated() {
    if (!WeakAssetReference::IsNullOrEmpty(IslandConfig)) {
        _Config = IslandConfig.Load<Vantreel::IslandConfig>();
    }
    if (!_Config && PlayMode != EPlayMode::IslandBoss) {
        Dbg::Error("IslandConfig is not defined for IslandDialog. Define this config or remove this object");
    }
}

// A missing config on either side counts as a match, so a dialogue whose config did not load fits
// every island.
bool IslandDialog::ShouldPlayForIsland(Ref<Vantreel::IslandConfig> config) const {
    return !_Config || !config || config == _Config;
}

void IslandDialog::Started() {
    // A dialogue played before would otherwise pass through steps that remember having shown themselves.
    for (const Ref<TutorialBase>& action : _Actions) {
        if (action) {
            action->Rearm();
        }
    }
}

void IslandDialog::Finished() {
    if (OnFinish) {
        OnFinish();
    }
}

} // namespace Vantreel
