/*
 * Plays out the result of the last fight on the island map, once. ProcessLastSessionLogic reads
 * the session from MetaGameMain, shows the horde dying or being hit, sends the rewards off from
 * the place of the fight and then clears the session, so the next call finds nothing to do. A
 * fought horde that dies is acted out by a temporary one built from the session. Where a view,
 * slot or effect is missing, that part is skipped or replaced by a simpler effect.
 */
#include "ui/system/LastSessionProcesing.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/effects/EffectHandle.h"
#include "framework/effects/EffectManager.h"
#include "framework/statemachines/StateTransitionHandler.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/items/BoxItemConfig.h"
#include "metagame/map/MetaGameMain.h"
#include "ui/currency/ResourceBar.h"
#include "ui/currency/ResourceCollectEffectsManager.h"
#include "ui/island/IslandHud.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandHordeView.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/shop/boxes/BoxListElement.h"

namespace Vantreel {

namespace {

// Null when there is no horde, no visual or no view for the horde's id; callers then fall back to
// the place of the fight.
Ref<IslandHordeView> HordeViewOf(const Ref<IslandVisual>& visual, const Shared<IslandHorde>& horde) {
    return horde && visual ? visual->FindVisualObject<IslandHordeView>(horde->ObjectID) : nullptr;
}

// Without the HUD or a slot for this box there is nowhere to fly to, so the reward gets no
// animation.
void FlyBox(const GameItemReward& reward, Vector3 start) {
    const Ref<IslandHud> hud = IslandHud::Instance();
    const Ref<BoxListElement> slot = hud ? hud->GetFlyTargetForBox(reward.ItemId) : nullptr;
    if (!slot) {
        return;
    }
    const Ref<GlobalUIConfig> ui = GlobalUIConfig::Instance();
    const FlyTargetData target(slot->GetSceneObject().GetComponent<RectTransform>(),
                               slot->GetSceneObject().GetComponent<StateTransitionsCollection>(), reward.ItemConfig,
                               hud->GetCanvas(), ui->GachaFlyingBoxEndScale);
    // The slot is redrawn through the effect's callback and not right away, so that the box does
    // not appear there before it has flown.
    const Callback<void()> redraw{slot, [slot] { slot->ShowBoxFromSession(); }};
    ResourceCollectEffectsManager::Instance()->PlayCollectEffect(
        reward.ItemConfig, reward.Amount, start, redraw, target,
        Vector3(ui->GachaFlyingBoxStartScale, ui->GachaFlyingBoxStartScale, 1));
}

void FlyCurrency(const GameItemReward& reward, Vector3 start) {
    const Ref<BaseGameItemConfig> config = reward.ItemConfig;
    // Survivor gains show on the island's progress bar instead.
    if (config == MetaGameGlobalConfig::Instance()->Currencies.Survivors) {
        return;
    }
    // Unlocks the currency before refreshing, since the bar would otherwise still hold back the
    // new amount. It runs either at once or through the collect effect.
    const auto release = [config] {
        ResourceBar::UnlockItemRefresh(config);
        if (const Ref<ResourceBar> bar = ResourceBar::Instance()) {
            bar->Refresh(false);
        }
    };
    const Ref<ResourceCollectEffectsManager> effects = ResourceCollectEffectsManager::Instance();
    // Nothing would land, so the bar would keep the amount from before the fight.
    if (!effects->FindFlyTarget(config->ConfigId)) {
        release();
        return;
    }
    effects->PlayCollectEffect(config, reward.Amount, start, {effects, release});
}

// Plays the effect without a target, an end scale or a callback, for rewards that have no slot or
// bar to fly to. The canvas is searched among inactive parents too, so a hidden HUD still provides
// one.
void BurstInPlace(const GameItemReward& reward, Vector3 start) {
    const Ref<IslandHud> hud = IslandHud::Instance();
    const Ref<Canvas> canvas = hud ? hud->GetComponentInParent<Canvas>(EInactive::Include) : nullptr;
    const FlyTargetData target(nullptr, nullptr, reward.ItemConfig, canvas, 0);
    ResourceCollectEffectsManager::Instance()->PlayCollectEffect(reward.ItemConfig, reward.Amount, start, {}, target);
}

} // namespace

void LastSessionProcesing::ProcessLastSessionLogic(Ref<IslandVisual> visual, IslandVisual::RoadInfos& roadInfos) {
    // This copy shares ownership, so the session stays valid through the whole method even after
    // MetaGameMain lets go of it.
    const Shared<SessionData> session = MetaGameMain::SessionData;
    if (!session) {
        return;
    }
    const Shared<IslandHorde> horde =
        session->MissionObjectId.empty() ? nullptr : Island::Client().FindHorde(session->MissionObjectId);
    // Only a boss can survive. A boss horde with 40 health left takes the damage path and one with
    // 0 the dying path. A horde without a boss counts as beaten whatever its health, and so does
    // one that is no longer found on the island.
    const bool bossSurvives = horde && horde->BossConfig && horde->HordeHealth > 0;
    if (!bossSurvives && !session->IsSideMission) {
        VisualizeDyingHorde(visual, roadInfos, *session);
    } else {
        // Side missions come here too. One without a horde view ends in the mission-complete
        // effect at the place of the fight.
        const Ref<IslandHordeView> view = HordeViewOf(visual, horde);
        const Vector3 position = view ? view->GetTransform().Position() : session->MissionLocationPosition;
        MoveCameraToHorde(visual, false, position, view);
    }
    ShowRewardsFlyingEffects(*session);
    // Comes last because the session is the mark that a fight is still to be shown; leaving it
    // would replay the effects and rewards on the next call.
    MetaGameMain::ClearSessionData();
}

void LastSessionProcesing::VisualizeDyingHorde(Ref<IslandVisual> visual, IslandVisual::RoadInfos& roadInfos,
                                               const SessionData& session) {
    // A stand-in needs the mission to look like the fought horde; without it the place of the fight flashes instead.
    if (!session.MissionConfig) {
        PlayMissionCompleteEffect(session.MissionLocationPosition);
        return;
    }
    // The temporary horde has its own fixed id, so it does not depend on the real one still being
    // on the island. Level and boss come from the session, because they decide how it looks.
    const auto horde =
        MakeShared<IslandHorde>(std::string(FakeDyingHordeId), session.LocationId, session.MissionConfig->ConfigId());
    horde->HordeLevel = session.HordeLevel;
    horde->BossConfig = session.BossConfig;
    // Health and the dying mark are set before the visual sees the horde, so its view is created
    // for one that is already beaten.
    horde->HordeHealth = 0;
    horde->IsDying = true;
    const auto view = visual ? visual->LastSessionProcessing_UpdateFakedHorde(horde).As<IslandHordeView>() : nullptr;
    if (!view) {
        return;
    }
    // Places the view by the roads first. The later SetPosition then moves it to the exact place
    // of the fight, so the two must keep this order.
    view->SetPosition(roadInfos);
    // Out of the spawned container, so that no redraw removes it before it has died.
    view->GetTransform().SetParent(nullptr, EKeep::World);
    view->GetTransform().SetPosition(session.MissionLocationPosition);
    MoveCameraToHorde(visual, true, session.MissionLocationPosition, view);
}

// Picks one effect: the mission-complete effect without a view, the kill when the horde dies, and
// the damage effect otherwise. The position matters only in the first case, since a view plays
// where it stands.
void LastSessionProcesing::MoveCameraToHorde(Ref<IslandVisual>, bool hordeDies, Vector3 hordePosition,
                                             Ref<IslandHordeView> hordeView) {
    if (!hordeView) {
        PlayMissionCompleteEffect(hordePosition);
    } else if (hordeDies) {
        // The view was taken out of its container, so it has to remove itself once the kill has
        // played.
        hordeView->PlayKillAndDestroy();
    } else {
        hordeView->PlayDamageEffect();
    }
}

void LastSessionProcesing::ShowRewardsFlyingEffects(const SessionData& sessionData) {
    const Vector3 start = sessionData.MissionLocationPosition;
    for (const GameItemReward& reward : sessionData.Rewards) {
        const Ref<BaseGameItemConfig> config = reward.ItemConfig;
        if (!config) {
            continue;
        }
        // Boxes are recognised by their config class and tested before the currency type, so a box
        // always flies to its slot. A reward without a config is passed over, and the rest still
        // play.
        if (config.As<BoxItemConfig>()) {
            FlyBox(reward, start);
        } else if (config->Type == EItemType::Currency) {
            FlyCurrency(reward, start);
        } else {
            BurstInPlace(reward, start);
        }
    }
}

// Does nothing when the visual config or its effect is not set, so the effect is optional.
void LastSessionProcesing::PlayMissionCompleteEffect(Vector3 effectPos) {
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    if (!visuals || visuals->MissionCompleteVFX.IsNullOrEmpty()) {
        return;
    }
    EffectManager::CreateInstance(visuals->MissionCompleteVFX, effectPos, Quaternion::Identity).Play();
}

} // namespace Vantreel
