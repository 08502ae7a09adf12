#pragma once

#include "ui/map/IslandVisual.h"

namespace Vantreel {

class IslandHordeView;
class SessionData;

/// Shows on the map what a won fight achieved, once per returned fight: the horde dies on its road, a surviving boss
/// takes a hit or a mission flashes, and the rewards fly to the HUD.
class LastSessionProcesing {
public:
    /// The object id of the stand-in that dies where the fought horde stood.
    static constexpr std::string_view FakeDyingHordeId = "<fake dying horde>";

    /// Clears the hand-over record once done.
    static void ProcessLastSessionLogic(Ref<IslandVisual> visual, IslandVisual::RoadInfos& roadInfos);
    static void VisualizeDyingHorde(Ref<IslandVisual> visual, IslandVisual::RoadInfos& roadInfos,
                                    const SessionData& session);
    /// Moves no camera: plays the death or the hit on the view, or the mission-complete effect at the position.
    static void MoveCameraToHorde(Ref<IslandVisual> visual, bool hordeDies, Vector3 hordePosition,
                                  Ref<IslandHordeView> hordeView);
    static void ShowRewardsFlyingEffects(const SessionData& sessionData);
    static void PlayMissionCompleteEffect(Vector3 effectPos);
};

} // namespace Vantreel
