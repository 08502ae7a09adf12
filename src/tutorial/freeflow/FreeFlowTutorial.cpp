#include "tutorial/freeflow/FreeFlowTutorial.h"

#include "engine/scene/FrameOrder.h"
#include "engine/scene/SceneObject.h"
#include "framework/effects/EffectManager.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/IslandHorde.h"
#include "tutorial/FreeFlowManager.h"
#include "tutorial/TutorialBase.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandHordeView.h"
#include "ui/map/IslandSideMissionView.h"
#include "ui/map/IslandVisual.h"

namespace Vantreel {

REFLECT(FreeFlowTutorial, type) {
    type.FIELD(TutorialId).Order(FrameOrder::FreeFlowHint);
}

void FreeFlowTutorial::WhenStarted() {
    _IsFullfilled = TutorialTracker::IsSet(TutorialId);
}

void FreeFlowTutorial::StartTutorial() {
    const std::vector<Ref<TutorialBase>> actions = CollectChildActions(GetSceneObject());
    _Actions.insert(_Actions.end(), actions.begin(), actions.end());
    _IsActive = true;
    Started();
}

bool FreeFlowTutorial::CheckTriggerCondition() {
    if (!GetSceneObject().ActiveSelf() || _IsFullfilled) {
        return false;
    }
    return CheckTrigger();
}

void FreeFlowTutorial::WhenUpdated() {
    if (!_IsActive) {
        return;
    }
    if (_Actions.empty()) {
        FinishTutorial();
        return;
    }
    // Booked in the frame in which the last step completes: a hint that the player has closed must not come back.
    if (RunHeadAction(_Actions, Time::DeltaTime()) && _Actions.empty()) {
        FinishTutorial();
    }
}

void FreeFlowTutorial::FinishTutorial() {
    if (!_IsActive) {
        return;
    }
    TutorialTracker::Set({TutorialId});
    // On the device at once, so that a game killed a moment later does not play the hint again.
    ServerSavegame::Save();
    TutorialTracker::SendTutorialStepFinished(EnumName(TutorialId));
    // Done for this scene too, so that a reactivated manager does not play it again.
    _IsFullfilled = true;
    _IsActive = false;
    Finished();
}

void FreeFlowTutorial::ShowArrow3D() {
    const Shared<IslandHorde> horde = FreeFlowManager::HordeOfInterest;
    const Ref<IslandVisual> island = ArchipelagoView::CurrentIsland();
    if (!horde || !island) {
        return;
    }
    Ref<Transform> model;
    if (const Ref<IslandHordeView> hordeView = island->FindVisualObject<IslandHordeView>(horde->ObjectID)) {
        model = hordeView->ModelTransform;
    } else if (const Ref<IslandSideMissionView> missionView =
                   island->FindVisualObject<IslandSideMissionView>(horde->ObjectID)) {
        model = missionView->ModelTransform;
    }
    if (!model) {
        return;
    }
    _Arrow3D = EffectManager::CreateInstance(GlobalIslandVisualConfig::Instance()->IslandEventLocationIndicator,
                                             Vector3::Zero, Quaternion::Identity);
    if (_Arrow3D.IsValid()) {
        _Arrow3D.SetParent(model, Vector3::Zero, Quaternion::Identity, Vector3::One);
        _Arrow3D.Play();
    }
}

void FreeFlowTutorial::HideArrow3D() {
    if (_Arrow3D.IsValid()) {
        _Arrow3D.Stop(true);
    }
}

} // namespace Vantreel
