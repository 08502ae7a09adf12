#pragma once

#include "game/skills/SkillPhysics.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/items/GameEvent.h"
#include "tutorial/freeflow/FreeFlowTutorial.h"

namespace Vantreel {

class Actor;
class IslandConfig;
class Zombie;
class ZombieConfig;

// The hints of normal play, each with the situation that brings it up. Triggers only read the client's models; a
// missing model, hero, spawner or menu makes them false.

/// A horde other than a boss stands on the player's camp.
class FreeFlowBesieged final : public FreeFlowTutorial {
    REFLECTED(FreeFlowBesieged, FreeFlowTutorial);

protected:
    bool CheckTrigger() override;
    void Started() override { ShowArrow3D(); }
    void Finished() override { HideArrow3D(); }
};

/// A boss horde that is not the island's end fight stands on the player's camp.
class FreeFlowBesiegedBoss final : public FreeFlowTutorial {
    REFLECTED(FreeFlowBesiegedBoss, FreeFlowTutorial);

protected:
    bool CheckTrigger() override;
    void Started() override { ShowArrow3D(); }
    void Finished() override { HideArrow3D(); }
};

/// The player's camp was raided by a horde other than a boss.
class FreeFlowCampRaided final : public FreeFlowTutorial {
    REFLECTED(FreeFlowCampRaided, FreeFlowTutorial);

protected:
    bool CheckTrigger() override;
};

/// The player's camp was raided by a boss horde.
class FreeFlowCampRaidedBoss final : public FreeFlowTutorial {
    REFLECTED(FreeFlowCampRaidedBoss, FreeFlowTutorial);

protected:
    bool CheckTrigger() override;
};

/// Another player has rescued survivors for the island.
class FreeFlowCoopGoal final : public FreeFlowTutorial {
    REFLECTED(FreeFlowCoopGoal, FreeFlowTutorial);

protected:
    bool CheckTrigger() override;
};

/// The fight defends the player's camp.
class FreeFlowDefendCamp final : public FreeFlowTutorial {
    REFLECTED(FreeFlowDefendCamp, FreeFlowTutorial);

protected:
    bool CheckTrigger() override;
};

/// The player has left an island and has none now.
class FreeFlowEnterArchipel final : public FreeFlowTutorial {
    REFLECTED(FreeFlowEnterArchipel, FreeFlowTutorial);

public:
    /// Set when a request to leave the island has succeeded.
    static inline bool WasIslandLeft = false;

protected:
    bool CheckTrigger() override;
    void Finished() override { WasIslandLeft = false; }

private:
    void WhenDestroyed() override { WasIslandLeft = false; }
};

/// Asks for the player's name after an island was joined.
class FreeFlowEnterPlayername final : public FreeFlowTutorial {
    REFLECTED(FreeFlowEnterPlayername, FreeFlowTutorial);

public:
    /// Set when an island was created and joined, or joined by id, and by the map's routine that asks for the name.
    static inline bool ShouldEnterPlayername = false;
    /// The hint may still play; the map's name routine and the targeted offers wait while both are set.
    static inline bool IsActive = true;

protected:
    void WhenStarted() override;
    bool CheckTrigger() override { return ShouldEnterPlayername; }
    void Finished() override;

private:
    void WhenDestroyed() override;
};

/// An island event of a kind has happened; of any kind with `Unknown`.
class FreeFlowEventLog final : public FreeFlowTutorial {
    REFLECTED(FreeFlowEventLog, FreeFlowTutorial);

public:
    GameEvent::EventType GameEventType = GameEvent::EventType::Unknown;

protected:
    bool CheckTrigger() override;
};

/// The player's island is done.
class FreeFlowFinishIsland final : public FreeFlowTutorial {
    REFLECTED(FreeFlowFinishIsland, FreeFlowTutorial);

public:
    /// Set by the map when the island is done.
    static inline bool HasFinishedIsland = false;

protected:
    bool CheckTrigger() override { return HasFinishedIsland; }

private:
    void WhenDestroyed() override { HasFinishedIsland = false; }
};

/// Plays only when another part of the game forces it.
class FreeFlowForcedOnly final : public FreeFlowTutorial {
    REFLECTED(FreeFlowForcedOnly, FreeFlowTutorial);
};

/// The island, or a given island, has reached a day.
class FreeFlowIslandDay final : public FreeFlowTutorial {
    REFLECTED(FreeFlowIslandDay, FreeFlowTutorial);

public:
    /// Any island when none.
    Ref<IslandConfig> _Island;
    int _Day = 0;

protected:
    bool CheckTrigger() override;
};

/// In the hero screen, an unlocked consumable is short of what a fight takes and can be bought without gems.
class FreeFlowLowConsumable final : public FreeFlowTutorial {
    REFLECTED(FreeFlowLowConsumable, FreeFlowTutorial);

protected:
    bool CheckTrigger() override;
};

/// In the hero screen, the player has two unlocked consumables.
class FreeFlowNewConsumable final : public FreeFlowTutorial {
    REFLECTED(FreeFlowNewConsumable, FreeFlowTutorial);

protected:
    bool CheckTrigger() override;
};

/// The player is on an island, or on a given one.
class FreeFlowNewIsland final : public FreeFlowTutorial {
    REFLECTED(FreeFlowNewIsland, FreeFlowTutorial);

public:
    /// Any island when none.
    Ref<IslandConfig> _Island;

protected:
    bool CheckTrigger() override;
};

/// In the hero screen, the player has more unlocked weapons than heroes.
class FreeFlowNewWeapon final : public FreeFlowTutorial {
    REFLECTED(FreeFlowNewWeapon, FreeFlowTutorial);

protected:
    bool CheckTrigger() override;
};

/// The hero screen is shown.
class FreeFlowOpenHeroSelection final : public FreeFlowTutorial {
    REFLECTED(FreeFlowOpenHeroSelection, FreeFlowTutorial);

protected:
    bool CheckTrigger() override;
};

/// The island has a side mission of a game mode; it becomes the horde of interest.
class FreeFlowSidemissionType final : public FreeFlowTutorial {
    REFLECTED(FreeFlowSidemissionType, FreeFlowTutorial);

public:
    MissionGameMode _gamemode = MissionGameMode::Camp;

protected:
    bool CheckTrigger() override;
};

/// A destroyed trap that can be repaired lies next to the hero; the camera is to look at it. Once found, the trigger
/// holds for good.
class FreeFlowTrapDestroyed final : public FreeFlowTutorial {
    REFLECTED(FreeFlowTrapDestroyed, FreeFlowTutorial);

public:
    float _Distance = 1.0f;

    /// Remembers the trap and makes it the camera's point of interest.
    void SetDestroyedTrap(Ref<Actor> trap);
    Ref<Actor> DestroyedTrap() const { return _DestroyedTrap; }

protected:
    bool CheckTrigger() override;

private:
    void WhenCreated() override { _CachedActors.reserve(32); }

    Ref<Actor> _DestroyedTrap;
    SkillPhysics::ActorList _CachedActors;
    bool _WasActivated = false;
};

/// Outside side missions, the ship has upgrades to offer; the camera is to look at the ship's first part.
class FreeFlowUnlockedItems final : public FreeFlowTutorial {
    REFLECTED(FreeFlowUnlockedItems, FreeFlowTutorial);

public:
    /// Set by a ship part's widget.
    static inline bool UnlockedItems = false;

protected:
    bool CheckTrigger() override;
    void Started() override { FindShipPart(); }

private:
    void WhenDestroyed() override { UnlockedItems = false; }
    void FindShipPart();
};

/// A trap next to the hero can be triggered or repaired now; the camera is to look at it. Once found, the trigger
/// holds for good.
class FreeFlowUsableObject final : public FreeFlowTutorial {
    REFLECTED(FreeFlowUsableObject, FreeFlowTutorial);

public:
    float _Distance = 5.0f;

protected:
    bool CheckTrigger() override;

private:
    void WhenCreated() override { _CachedActors.reserve(32); }

    SkillPhysics::ActorList _CachedActors;
    bool _WasActivated = false;
};

/// A zombie of a kind has been spawned since the hint started listening.
class FreeFlowZombieType final : public FreeFlowTutorial {
    REFLECTED(FreeFlowZombieType, FreeFlowTutorial);

public:
    Ref<ZombieConfig> _ZombieType;

protected:
    bool CheckTrigger() override;

private:
    void Init();
    void OnZombieSpawn(Ref<Zombie> zombie);

    bool _ZombieWasSpawned = false;
    bool _IsInitialized = false;
};

} // namespace Vantreel
