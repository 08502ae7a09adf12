#pragma once

#include "tutorial/TutorialTracker.h"

namespace Vantreel {

class IslandHorde;

/// Starts the short tutorials that events of normal play bring up.
class FreeFlowManager : public SceneBehaviour {
    REFLECTED(FreeFlowManager, SceneBehaviour);

public:
    /// The horde or side mission that the last horde-related trigger found.
    static inline Shared<IslandHorde> HordeOfInterest;

    /// Those among the object's children.
    static std::vector<Ref<FreeFlowManager>> GetManagers(SceneObject& object);
    /// Initialises those that are active and enabled.
    static void InitManagers(const std::vector<Ref<FreeFlowManager>>& freeFlowManagers);
    void Init();

    /// Asks for the tutorial of that flag, unless the flag is set.
    static void ForceTutorial(ETutorialFlags flag);
};

} // namespace Vantreel
