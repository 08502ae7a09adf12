#include "tutorial/Tutorial.h"

#include "app/config/GlobalTutorialConfig.h"
#include "framework/core/ResetStatics.h"
#include "framework/core/SceneUtils.h"
#include "game/session/GameMain.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/hud/ActionHud.h"
#include "ui/island/IslandHud.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

RESET_STATIC(SceneUnload, Tutorial::ResetStatics);

namespace {

template <class Hud>
void UpdateHUD() {
    const Ref<Hud> hud = Hud::Instance();
    const bool isShown = hud && hud->ShowingOrShown();
    // A HUD that a menu on top has put in the background is still up: showing it again would close that menu, such as
    // the loadout over the build phase.
    const bool isUp = isShown || UIManager::IsActive<Hud>(/*alsoIfInBackground=*/true);
    if (Tutorial::HideHUD && isShown) {
        Hud::CloseMenu();
    } else if (!Tutorial::HideHUD && !isUp) {
        Hud::Show();
    }
}

} // namespace

bool Tutorial::IsTutorialActive() {
    const GameMain::EState phase = GameMain::ActiveStateId();
    if (phase != GameMain::EState::TrapPlacing && phase != GameMain::EState::Action) {
        return GlobalTutorialConfig::Instance()->IsPlayerOnTutorialIsland();
    }
    if (!_IsTutorialLevel) {
        // The tutorial island's camp fights play in camp levels: their game mode makes them part of the tutorial.
        const Ref<GameModeConfig> mode = GameMain::GameModeCfg();
        _IsTutorialLevel =
            SceneUtils::loadedLevelName() == TutorialLevelName || (mode && mode->GameMode == MissionGameMode::Tutorial);
    }
    return *_IsTutorialLevel;
}

bool Tutorial::EnableHeroSelection() {
    return !IsTutorialActive() ||
           PlayerProfile::Client().CampLevel() >= GlobalTutorialConfig::Instance()->HeroSelectionMinCampLevel;
}

void Tutorial::UISettingsUpdated() {
    if (GameMain::ActiveStateId() == GameMain::EState::Action) {
        UpdateHUD<ActionHud>();
    } else if (GameMain::ActiveStateId() == GameMain::EState::TrapPlacing) {
        UpdateHUD<TrapPlacingHUD>();
    } else if (MetaGameMain::ActiveStateId() == MetaGameMain::EState::IslandView) {
        UpdateHUD<IslandHud>();
    }
}

void Tutorial::ResetStatics() {
    _IsTutorialLevel.reset();
    BarricadeCount = 0;
    TrapCount = 0;
    IsBuyDecision = false;
    IsDragging = false;
    TrapUpgraded = false;
    AllowTrapBoost = false;
    WaitingForServer = false;
    HideIslandHordes = false;
    CampVisitTutorialMission = {};
    UpgradeableItem = {};
    UIHideBackToIslandButton = false;
    UIHideActionButton = false;
    UIHideOpenBuildMenuButton = false;
    HideHUD = false;
    SelectableObjectConfigId.reset();
}

} // namespace Vantreel
