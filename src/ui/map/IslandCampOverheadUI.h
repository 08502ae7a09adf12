#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

/// Fills the widget over a player's camp: its survivors and camp level, and its protection from raids.
class IslandCampOverheadUI final : public SceneBehaviour {
    REFLECTED(IslandCampOverheadUI, SceneBehaviour);

public:
    Ref<TextLabel> Survivors;
    Ref<SceneObject> RaidProtectionUI;
    Ref<TextLabel> RaidProtectionTimeText;

    /// A survivor count below 0 hides the survivors; the minimal date means no protection.
    void UpdateUI(int campLevel, int survivorCount, DateTime raidBlockUntil);
};

} // namespace Vantreel
