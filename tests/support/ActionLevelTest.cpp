/*
 * Brings a whole action level up for a test and drives it from phase to phase. The constructor
 * prepares the mission and the horde, so that a test can still adjust them before OpenLevel loads
 * the scenes. EnterFight, StartFight, KillHorde and CloseSplash then follow in that order, each
 * stepping the engine until the game has reached the state it needs.
 */
#include "support/ActionLevelTest.h"

#include "framework/signals/Signal.h"
#include "metagame/map/MetaGameMain.h"

#include "app/ApplicationMain.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/content/ContentManager.h"
#include "game/EngineLayers.h"
#include "game/actors/zombie/Zombie.h"
#include "game/level/hordes/Spawner.h"
#include "support/TestSounds.h"
#include "ui/hud/ResultScreenMenu.h"
#include "ui/hud/VictoryDefeatSplashScreen.h"

namespace Vantreel {

namespace {

// Throws instead of noting a failure, so that a test ends here and does not go on with a level in
// the wrong phase. The condition runs again and again while the engine steps, and may act on the
// game as well as look at it.
void Reach(std::string_view what, const std::function<bool()>& condition) {
    constexpr float Patience = 30.0f;
    if (!EngineTest::StepUntil(condition, Patience)) {
        throw InvalidOperationError(Format("The level did not come to {0}.", what));
    }
}

/// Gives the menu a bare canvas unless a loaded scene holds it.
template <class Menu>
void ProvideMenu() {
    if (!Menu::Instance()) {
        ContentManager::Instantiate<SceneObject>("Assets/GUI/Common/Menu.prefab")->AddComponent<Menu>();
    }
}

} // namespace

ActionLevelTest::ActionLevelTest() {
    EngineLayers::SetUpInteractions();
    AddListener();
    // The meta-game is asked for straight into the map just before the level goes.
    Signal<LevelWillUnloadSignal>::Event += DontUnregisterOnLoad(this, [this](const LevelWillUnloadSignal&) {
        if (MetaGameMain::SkipToState == MetaGameMain::EState::IslandView) {
            ++_IslandMapLoads;
        }
    });
    ContentManager::LoadSceneAdditive("PersistentUI");
    ContentManager::LoadSceneAdditive("CommonUI");
    SetCommandLine("-SZName Config_Zombie_Walker -SZAmount 2 -SZWaves 1 -SZLane 1");

    Level.Mission = DataAsset::Create<IslandMissionConfig>();
    Level.Mission->Scene =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Scenes/Levels/Level_Beach.scene"));
    Level.Mission->GameModeCfg = DataAsset::Create<GameModeConfig>();
    Level.Mission->VariationIds = {"Beach_Open"};
}

void ActionLevelTest::OpenLevel(int framesBetweenScenes) {
    ChangeLevel("Empty", ApplicationMain::AssetBundlesKeptInMemory);
    // The parameters are handed over before the first scene of the level loads, so that they are
    // there when the level begins.
    GameMain::SetParameters(Level);
    ContentManager::LoadScene(Level.GetLevelName());
    Step(framesBetweenScenes);
    ContentManager::LoadSceneAdditive("Level_Common");
    ContentManager::LoadSceneAdditive("ActionUI");
    Make<EventSystem>("EventSystem");
    // The menus are provided after the scenes, since only then can it be seen whether a scene has
    // brought its own.
    ProvideMenu<VictoryDefeatSplashScreen>();
    ProvideMenu<ResultScreenMenu>();
    Reach("its build phase", [] { return GameMain::ActiveStateId() == GameMain::EState::TrapPlacing; });
}

void ActionLevelTest::EnterFight() {
    // A level that is already open is kept, so a test can call OpenLevel itself, change something
    // in the build phase and then enter the fight.
    if (!GameMain::Instance()) {
        OpenLevel();
    }
    Game().SwitchState(GameMain::EState::Action);
    Reach("the fight", GameMain::IsActive<GS_Action>);
}

void ActionLevelTest::StartFight() {
    EnterFight();
    Reach("the end of the countdown", [] { return Fight().SessionHasStarted(); });
}

void ActionLevelTest::KillHorde() {
    Reach("the last kill", [] {
        // Runs at each step, because the zombies appear over time and the fight is not finished
        // while more are to come. It goes through a copy of the list, so that a death may change
        // the spawner's own list during the loop.
        for (const Ref<Zombie> zombie : Game().Spawner->GetLivingZombiesCopy()) {
            if (zombie && !zombie->IsDead()) {
                zombie->InstantDie({.OpContext = OperationContext(zombie)});
            }
        }
        return Fight().IsFinished();
    });
}

void ActionLevelTest::CloseSplash() {
    const Ref<VictoryDefeatSplashScreen> splash = VictoryDefeatSplashScreen::Instance();
    // A splash that is only queued counts as showing already, but it gets its model, and with it what its closing
    // calls, once the menus bring it in.
    Reach("the splash", [splash] {
        return splash->Visibility() == EMenuVisibility::Showing || splash->Visibility() == EMenuVisibility::Shown;
    });
    splash->Close();
}

} // namespace Vantreel
