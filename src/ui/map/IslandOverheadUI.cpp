/*
 * Fills the widgets that float over hordes, side missions and camps on the island map, and runs
 * the fire effect of a raid. The three widgets hold no game state: a caller hands them the current
 * values, and they switch child objects on or off, set texts and pick an activity state. That
 * state object is built in WhenCreated, so it must have run before the horde or side-mission
 * widget is updated. The fire instead drives itself from its own update, comparing server time
 * with its notice time until it removes its object.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/ui/TextLabel.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/island/IslandMissionConfig.h"
#include "network/session/Session.h"
#include "tutorial/IslandTutorialManager.h"
#include "tutorial/Tutorial.h"
#include "ui/map/IslandCampOverheadUI.h"
#include "ui/map/IslandHordeOverheadUI.h"
#include "ui/map/IslandRaidFire.h"
#include "ui/map/IslandSideMissionOverheadUI.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel {

namespace {

// Tolerates an unset reference, so a prefab may leave out parts it doesn't use; the two label
// helpers below do the same.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetLabelActive(const Ref<TextLabel>& label, bool active) {
    if (label) {
        label->GetSceneObject().SetActive(active);
    }
}

void SetText(const Ref<TextLabel>& label, const Ref<LocalizeTextAsset>& text) {
    if (label) {
        label->SetText(Localize(text));
    }
}

} // namespace

REFLECT(IslandHordeOverheadUI, type) {
    type.FIELD(UiState).FIELD(Actions).FIELD(RaidingUI).FIELD(TargetingUI).FIELD(WalkingUI).FIELD(MutatingUI);
    type.FIELD(EventHordeUI).FIELD(TimeText).FIELD(LevelText).FIELD(Level).FIELD(BossLives);
}

REFLECT(IslandSideMissionOverheadUI, type) {
    type.FIELD(TimeText).FIELD(TimeTextBlock).FIELD(State);
}

REFLECT(IslandCampOverheadUI, type) {
    type.FIELD(Survivors).FIELD(RaidProtectionUI).FIELD(RaidProtectionTimeText);
}

REFLECT(IslandRaidFire, type) {
    type.FIELD(IslandId).FIELD(PlayerID);
}

// Horde widget

void IslandHordeOverheadUI::WhenCreated() {
    _UiState = ActivityState(UiState);
}

// An end-fight horde or the tutorial island hides the actions, time and level, and an event horde
// replaces the raiding, targeting, walking and mutating parts with its own. Walking is what
// remains: a plain horde with all three flags false shows only that part, while one that targets
// the camp and mutates shows only the mutating part.
void IslandHordeOverheadUI::UpdateUI(const IslandHorde& horde, bool isMutating, bool raidingCamp, bool targetingCamp) {
    const bool endFight = horde.IsEndFightHorde();
    const bool hidden = endFight || IslandTutorialManager::IsOnTutorialIsland();
    const bool boss = !endFight && horde.IsBoss();
    const bool eventHorde = horde.IsEventHorde;

    SetActive(Actions, !hidden);
    SetActive(EventHordeUI, !hidden && eventHorde);
    SetActive(RaidingUI, !hidden && raidingCamp && !eventHorde);
    SetActive(TargetingUI, !hidden && targetingCamp && !isMutating && !eventHorde);
    SetActive(WalkingUI, !hidden && !raidingCamp && !isMutating && !targetingCamp && !eventHorde);
    SetActive(MutatingUI, !hidden && isMutating && !eventHorde);
    SetActive(BossLives, boss);
    SetLabelActive(TimeText, !hidden);
    SetLabelActive(LevelText, !hidden);

    if (boss && BossLives) {
        const Transform& lives = BossLives->GetTransform();
        // Children stand for lives by index: with three children and a HordeHealth of 2, children
        // 0 and 1 are on and child 2 is off.
        for (int life = 0; life < lives.ChildCount(); ++life) {
            lives.GetChild(life).GetSceneObject().SetActive(life < horde.HordeHealth);
        }
    }
    const Ref<GlobalLocalizationConfigs> texts = GlobalLocalizationConfigs::Instance();
    // Leaves before the activity state is touched, so an end-fight horde keeps whatever state was
    // set before.
    if (endFight) {
        SetText(Level, texts->HordeTypes_FinalBossHorde);
        return;
    }
    switch (horde.HordeLevel) {
    case 1:
        SetText(Level, texts->HordeTypes_ZombieHorde);
        break;
    case 2:
        SetText(Level, texts->HordeTypes_MutatedHorde);
        break;
    case 3:
        SetText(Level, texts->HordeTypes_EliteHorde);
        break;
    case 4:
        SetText(Level, texts->HordeTypes_BossHorde);
        break;
    // Any other level leaves the label's previous text in place.
    default:
        break;
    }
    const Ref<IslandMissionConfig> mission = horde.MissionConfig();
    // Tested before the mission, so an event horde that also has a side mission takes the event
    // state.
    if (eventHorde) {
        _UiState.SetState(UiStates::EventHorde);
    } else if (mission && mission->IsSideMission()) {
        _UiState.SetState(UiStates::SideMission);
    } else {
        _UiState.SetState(UiStates::NormalHorde);
    }
}

// Side-mission widget

void IslandSideMissionOverheadUI::WhenCreated() {
    _WidgetState = ActivityState(State);
}

void IslandSideMissionOverheadUI::UpdateTimeUI(TimeSpan elapsedSpan) {
    SetActive(TimeTextBlock, elapsedSpan.TotalSeconds() > 0 && !Tutorial::IsTutorialActive());
    if (TimeText) {
        TimeText->SetText(UIGameUtils::ToStringDynamicDHHMMSS_Localized(elapsedSpan, nullptr, true));
    }
}

void IslandSideMissionOverheadUI::UpdateMissionTypeUI(MissionGameMode mode) {
    _WidgetState.SetState(mode);
}

// Camp widget

void IslandCampOverheadUI::UpdateUI(int campLevel, int survivorCount, DateTime raidBlockUntil) {
    // A negative count means not yet known and hides the label; zero is a real count and is shown.
    SetLabelActive(Survivors, survivorCount >= 0);
    const Ref<GlobalLocalizationConfigs> texts = GlobalLocalizationConfigs::Instance();
    if (Survivors) {
        if (GlobalFeatureToggleConfig::Instance()->UseCampLevels) {
            Survivors->SetText(Format("{0}\n{1}: {2}", Localize(texts->CampLevel, campLevel),
                                      Localize(texts->Survivors), survivorCount));
        } else {
            Survivors->SetText(Format("{0}: {1}", Localize(texts->Survivors), survivorCount));
        }
    }
    // DateTime::MinValue stands for no protection at all.
    SetActive(RaidProtectionUI, raidBlockUntil != DateTime::MinValue());
    const TimeSpan left = raidBlockUntil - Session::ServerTime();
    SetLabelActive(RaidProtectionTimeText, left.TotalSeconds() > 0);
    if (RaidProtectionTimeText && left.TotalSeconds() > 0) {
        RaidProtectionTimeText->SetText(UIGameUtils::ToStringDynamicDHHMMSS_Localized(left, nullptr, true));
    }
}

// Raid fire

void IslandRaidFire::WhenStarted() {
    systems = GetComponentsInChildren<ParticleSystem>(EInactive::Include);
}

void IslandRaidFire::WhenEnabled() {
    // Only marks the fire; the removal happens in WhenUpdated.
    if (Island::Client().IslandId() != IslandId) {
        _MarkedForCleanup = true;
    }
}

void IslandRaidFire::WhenUpdated() {
    if (systems.empty()) {
        return;
    }
    const double age = (Session::ServerTime() - NoticeTime).TotalSeconds();
    // The first system speaks for the whole group, so Play and Stop are called on a change and not
    // on every update.
    const bool burning = systems.front() && systems.front()->IsPlaying();
    if (age < BurnSeconds && !_MarkedForCleanup) {
        if (!burning) {
            for (const Ref<ParticleSystem>& system : systems) {
                if (system) {
                    system->Play();
                }
            }
        }
    } else if (burning) {
        for (const Ref<ParticleSystem>& system : systems) {
            if (system) {
                system->Stop();
            }
        }
    }
    // Stopping and removing are separate steps: past BurnSeconds the particles stop being emitted,
    // and the object stays until RemoveAfterSeconds so that those in the air can fade. A marked
    // fire does both in one update.
    if (age > RemoveAfterSeconds || _MarkedForCleanup) {
        Destroy(GetSceneObject());
    }
}

} // namespace Vantreel
