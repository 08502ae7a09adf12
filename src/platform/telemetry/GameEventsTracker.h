#pragma once

#include "framework/Vantreel.h"
#include "network/client/TrackingData.h"

namespace Vantreel {

class Actor;

/// Counts the zombies killed in a level, and by whom.
class GameEventsTracker final : public SceneBehaviour {
    REFLECTED(GameEventsTracker, SceneBehaviour);

public:
    /// The slots of `LevelTrackingData`.
    ENUM(TrackingType, AllKilledZombies, AllKilledZombiesByPlayer, AllKilledZombiesByTrap);

    /// The registered one, one from the scene, or a new one.
    static Ref<GameEventsTracker> Instance();

    TrackingData LevelTrackingData;

    int AllKilledZombies() const { return LevelTrackingData[ToInt(TrackingType::AllKilledZombies)]; }
    int AllKilledZombiesByPlayer() const { return LevelTrackingData[ToInt(TrackingType::AllKilledZombiesByPlayer)]; }
    int AllKilledZombiesByTrap() const { return LevelTrackingData[ToInt(TrackingType::AllKilledZombiesByTrap)]; }

    /// Counts a zombie's death; any other victim is ignored.
    void OnKill(Ref<Actor> killer, Ref<Actor> victim);

private:
    void Count(TrackingType type);

    static inline Ref<GameEventsTracker> _Instance;
};

} // namespace Vantreel
