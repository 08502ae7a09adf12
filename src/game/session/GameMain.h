#pragma once

#include "framework/statemachines/GlobalStatemachine.h"
#include "game/session/GameMainParameters.h"

namespace Engine {
class Camera;
class RenderTexture;
} // namespace Engine

namespace Vantreel {

class Actor;
class BuildableObject;
class GameModeConfig;
class OnlineTimeoutGuard;
class ShipController;
class Spawner;
struct DamagedArgs;

/// The phases of an action level.
ENUM(EGameMainState, Invalid, TrapPlacing, Action, Result);

/// The spine of an action level: it sets the level up, runs it through build phase, fight and result, and answers every
/// question about what is being played. Pausing is independent of the phases.
class GameMain final : public GlobalStatemachine<EGameMainState, GameMain> {
    REFLECTED(GameMain, GlobalStatemachine<EGameMainState, GameMain>);

public:
    using EState = EGameMainState;

    /// Of the session being prepared or played. It outlives the level.
    static inline std::string BattleId;
    /// Of the running level; none after it has ended.
    static inline Shared<GameMainParameters> Parameters = MakeShared<GameMainParameters>();
    /// The island's horde that is reserved for this level. It outlives the level.
    static inline std::string IslandHordeToRelease;

    Ref<Vantreel::Spawner> Spawner;
    /// Found by `InitShip`.
    Ref<Vantreel::ShipController> ShipController;

    // What is being played. Without parameters each gives its empty or default value.

    static Ref<IslandMissionConfig> Mission();
    static Ref<GameModeConfig> GameModeCfg();
    static std::string IslandHordeId();
    static std::string EventHordeId();
    static bool IsEventHorde();
    static bool IsEmergencyCall();
    static std::string EmergencyCallId();
    static bool IsVisitingCamp();
    /// Also true for an emergency call in the player's own camp.
    static bool VisitingOtherCamp();
    static std::int32_t HordeSeed();
    static EMutationType MutationType();
    static std::vector<Ref<BuffConfig>> GetMutations();
    /// -1 for no limit.
    static int TrapLimit();
    static bool IgnorePlayerPower();
    static float OverridePowerLevel();

    // Before and after the level

    static void SetParameters(const GameMainParameters& parameters);
    static void ResetParameters();
    /// Prepares a level that needs nothing of the server. Without `param` it gets the default parameters.
    static void PrepareSession(std::string_view levelName, const Shared<GameMainParameters>& param);
    /// Names the battle and fetches the camp that the level shows. If the profile stays busy, neither callback runs.
    static Routine PrepareSession(GameMainParameters param, Callback<void()> onSuccess, Callback<void()> onError);
    /// Gives a reserved horde back to the server.
    static void ReleaseIslandHordeIfNeeded();

    // The running level

    bool IsPaused() const { return _Pause; }
    void SetPause(bool pause);
    void GiveUp();

    Ref<OnlineTimeoutGuard> TimeoutGuard() const;
    /// Scripted characters wait for it.
    bool ReadyToSpawn() const { return _ReadyToSpawn; }
    void SetReadyToSpawn(bool ready) { _ReadyToSpawn = ready; }
    /// The side mission's survivors that have not died.
    int SurvivorAliveCount() const { return _SurvivorAliveCount; }

    /// Empty outside an action level.
    static Ref<Vantreel::Spawner> GetSpawner();
    void StartSpawning();
    void StopSpawning();
    void DebugSpawn(Ref<ZombieConfig> zombieConfig, int laneIndex);

    /// Renders the camera, if there is one, into the shared screenshot; with `applyBlit` that is blurred.
    static void TakeScreenshot(Ref<Camera> camera, bool applyBlit);
    static Ref<RenderTexture> ScreenShotRenderTexture();

    // Setting the level up

    void SelectWeather(std::int32_t seed);
    /// Both are empty when there is nothing to choose from.
    std::string SelectVariationId(std::int32_t seed);
    std::string AutoSelectVariationId(std::int32_t seed);
    /// Loads the horde into the spawner, which it pauses.
    void GenerateZombies();
    void InitCampSurvivors();
    /// Brings every trap and barricade up to date, and then the level's grids.
    void UpdateBuildable();
    /// Every trap and barricade of the level, each once.
    const std::vector<Ref<BuildableObject>>& BuildableObjects() const { return _BuildableObjList; }
    void OnLoadingDone();
    void InitShip();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenQuitting() override;
    void WhenDestroyed() override;

    Routine StartUp();
    /// Gives the phase to begin with.
    static EState SettleParameters();
    void SetUpLevel();
    void ListBuildable(Ref<BuildableObject> buildable);
    void OnActorAdded(Ref<Actor> actor);
    void OnActorRemoved(Ref<Actor> actor);
    void OnSurvivorDied(const DamagedArgs& args);

    static inline Ref<RenderTexture> _ScreenShotRenderTexture;

    ActivityStateProperty<EState> _ActivityStateProperty;
    bool _Pause = false;
    bool _ReadyToSpawn = false;
    int _SurvivorAliveCount = 0;
    /// Every trap and barricade of the level, each once.
    std::vector<Ref<BuildableObject>> _BuildableObjList;
};

} // namespace Vantreel
