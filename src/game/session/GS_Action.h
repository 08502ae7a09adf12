#pragma once

#include "game/session/GS_Result.h"

namespace Vantreel {

class ActionSessionEventTracker;
class AudioMusicEmitter;
class BaseGameItemConfig;
class FreeFlowManager;
class Hero;
struct HeroSpawnedArgs;

/// The fight has ended. It is fired once a fight.
struct GS_ActionFinishedSignal {};

/// The fight. It begins with a countdown; the session that follows runs until the fight is won or lost. Leaving the
/// phase destroys every actor.
class GS_Action final : public GlobalGameState<GameMain::EState, GS_Action> {
    REFLECTED(GS_Action, GlobalGameState<GameMain::EState, GS_Action>);

public:
    GameMain::EState StateId() const override { return GameMain::EState::Action; }

    /// The countdown is over.
    void SessionStart();
    bool SessionHasStarted() const { return _SessionStarted; }

    /// Ends the fight; later calls are ignored.
    void Finish(GS_Result::EFinishReason reason);
    bool IsFinished() const { return _IsFinished; }

    void StopSpawning();
    void OnPauseButtonPressed();
    /// One minute is left on a side mission's clock.
    void Play60SecMusic();

    /// Spawns the hero of the player's loadout, or the given one, in place of the present player.
    Ref<Hero> SpawnPlayer();
    Ref<Hero> SpawnPlayer(const BaseGameItemConfig& heroItemConfig, const HeroSpawnedArgs& spawnArgs);

private:
    void OnInit() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void WhenUpdated() override;

    void CreateFight();
    void RestartTimeoutGuard();
    void CheckWinningCondition();
    void EndFight();

    // GS_ActionPreparation.cpp
    /// Frees what the build phase needed, and loads what the fight will.
    Routine Preload();
    static void TryRecordVideo();

    std::vector<Ref<FreeFlowManager>> _FreeFlowManagers;
    Ref<AudioMusicEmitter> _Music60SecsLeft;
    Ref<GameModeConfig> _GameModeCfg;
    Ref<OnlineTimeoutGuard> _OnlineTimeoutGuard;
    Shared<ActionSessionEventTracker> _SessionEventTracker;
    RoutineHandle _SideMissionClock;
    bool _SessionStarted = false;
    bool _IsFinished = false;
};

} // namespace Vantreel
