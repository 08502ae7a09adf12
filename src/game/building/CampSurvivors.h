#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class NPCMarker;

/// Peoples a camp with its rescued survivors. Each child is an area with markers; as many areas open as are needed.
class CampSurvivors final : public SceneBehaviour {
    REFLECTED(CampSurvivors, SceneBehaviour);

public:
    static constexpr int MaxSurvivorCount = 15;

    /// How many survivors the editor shows while the level runs there.
    int PreviewCount = 0;
    /// Must be off in a level that ships.
    bool PreviewEnabled = false;

    /// Only the first call in a level counts.
    void SetSurvivors(int survivorCount);
    /// The places for one survivor each below `area`, active or not.
    static std::vector<Ref<NPCMarker>> GetSpawnMarkers(Ref<Transform> area);
    /// Part of the level's own check: reports a preview left on.
    void Verify() const;

private:
    void WhenCreated() override;
    void WhenUpdated() override;

    /// Gives the markers of the areas that it has opened.
    std::vector<Ref<NPCMarker>> OpenAreas(std::size_t places);

    bool _WasActionModeActive = false;
    bool _AreSurviorsSet = false;
};

} // namespace Vantreel
