/*
 * Shows a hint, then looks on each run for a horde to mark until one is found, and moves the
 * camera to it. Run drives both parts, each behind its own flag, so the hint appears once while
 * the search may repeat. Finish stops the 3D arrow, the only thing this step has to take down
 * itself.
 */
#include "tutorial/steps/island/TutorialStartHorde.h"

#include "framework/core/CommandLine.h"
#include "framework/effects/EffectManager.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandHorde.h"
#include "ui/hud/GamePlayHintUI.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandMissionView.h"
#include "ui/map/IslandVisual.h"

namespace Vantreel {

REFLECT(TutorialStartHorde, type) {
    type.FIELD(Hint).FIELD(SpecificMission);
}

namespace {

/// The island camera's zoom and the share of its usual travel time.
constexpr float CameraZoom = 1.0f;
constexpr float CameraRelativeTime = 0.5f;

EffectHandle AttachArrowEffect(const IslandMissionView& view) {
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    if (!visuals) {
        return {};
    }
    const EffectHandle effect =
        EffectManager::CreateInstance(visuals->IslandEventLocationIndicator, Vector3(), Quaternion::Identity);
    if (effect) {
        // A view without a model transform carries the arrow on its own transform instead.
        effect.SetParent(view.ModelTransform ? view.ModelTransform : Ref<Transform>(&view.GetTransform()));
        effect.Play();
    }
    return effect;
}

} // namespace

bool TutorialStartHorde::Run() {
    if (!_IsHintVisible) {
        // The switch is read only until the hint has been shown. With it, Run returns true before
        // any hint, arrow or camera move.
        if (CommandLine::GetBool("-SkipCutscene", false)) {
            return true;
        }
        GamePlayHintUI::ShowHint(Hint);
        _IsHintVisible = true;
    }
    // The island or the horde's view may not exist yet, so the search goes on with every run until
    // _IsActive is set.
    if (!_IsActive) {
        ShowArrow3D();
    }
    return false;
}

void TutorialStartHorde::ShowArrow3D() {
    const Ref<IslandVisual> shown = ArchipelagoView::CurrentIsland();
    const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance();
    if (!shown) {
        return;
    }
    for (const Shared<IslandHorde>& horde : Island::Client().Hordes()) {
        if (!horde || !horde->IsValid()) {
            continue;
        }
        if (!SpecificMission.IsNullOrEmpty() && horde->MissionConfigId() != SpecificMission.AssetGUID) {
            continue;
        }
        const Ref<IslandMissionView> view = shown->FindVisualObject<IslandMissionView>(horde->ObjectID);
        if (!view) {
            continue;
        }
        // The 3D arrow is made only if the view reports no tap indicator of its own. If the effect
        // can't be created either, the search moves to the next horde and _IsActive stays false.
        if (!view->Tutorial_ShowTapIndicator()) {
            _Arrow3D = AttachArrowEffect(*view);
            if (!_Arrow3D) {
                continue;
            }
        }
        _IsActive = true;
        if (archipelago) {
            archipelago->MoveCameraToPosition(view->GetTransform().Position(), CameraZoom, CameraRelativeTime);
        }
        return;
    }
}

void TutorialStartHorde::Finish() {
    // The handle holds an effect only if the 3D arrow was used, not the view's tap indicator.
    _Arrow3D.Stop(true);
}

} // namespace Vantreel
