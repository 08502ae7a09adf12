#pragma once

#include "tutorial/TutorialTracker.h"

namespace Vantreel {

class FreeFlowTutorial;
class IslandHorde;

/// Starts the short tutorials that events of normal play bring up: the hints on its direct children, at most one an
/// activation. After an initial delay the first hint in child order whose trigger holds starts; a hint that another
/// part of the game forces starts at once.
class FreeFlowManager : public SceneBehaviour {
    REFLECTED(FreeFlowManager, SceneBehaviour);

public:
    /// The horde or side mission that the last horde-related trigger found.
    static inline Shared<IslandHorde> HordeOfInterest;

    /// Seconds before the first trigger is tested; what remains of them once the manager runs.
    float _InitialDelay = 10.0f;
    /// Runs while the scripted tutorial does.
    bool _ActiveInTutorial = false;
    /// Opening or closing the hero screen re-arms the manager.
    bool _ReactivateInHeroScreen = false;

    /// Those on the object and below it, inactive ones included.
    static std::vector<Ref<FreeFlowManager>> GetManagers(SceneObject& object);
    /// Initialises those that are enabled and whose object is active itself.
    static void InitManagers(const std::vector<Ref<FreeFlowManager>>& freeFlowManagers);
    /// Arms the manager and collects its hints, unless a bot plays.
    void Init();
    /// Appends the hints of the direct children, in child order.
    void CollectTutorials();

    /// Asks for the tutorial of that flag, unless the flag is set. Any manager that has it starts it.
    static void ForceTutorial(ETutorialFlags flag);
    static ETutorialFlags ForcedTutorial() { return _ForcedTutorial; }

    /// Lets one more hint start after the initial delay, and drops a forced request.
    void Reactivate();
    /// Re-arms the manager when the hero screen has opened or closed since the last check.
    void CheckForHeroScreen();

    /// The hint started in this activation; -1 for none yet.
    int ActiveTutorialIndex() const { return _ActiveTutorialIndex; }
    const std::vector<Ref<FreeFlowTutorial>>& Tutorials() const { return _Tutorials; }

private:
    void WhenUpdated() override;
    void WhenDestroyed() override;

    /// The manager waits: a bot plays, a level loads, the scripted tutorial runs, a level intro plays, or the island's
    /// information or leaving menu is open.
    bool IsIdle() const;
    void StartForcedTutorial();
    void Start(int index);

    std::vector<Ref<FreeFlowTutorial>> _Tutorials;
    int _ActiveTutorialIndex = -1;
    float _OriginalDelay = 10.0f;
    bool _IsInHeroScreen = false;

    static inline ETutorialFlags _ForcedTutorial = ETutorialFlags::None;
};

} // namespace Vantreel
