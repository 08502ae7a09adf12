/*
 * Sends the island map's camera to a place and waits for the view to report its arrival. The base
 * Run() calls the subclass's SetUp(), which works out a position and passes MoveFinished() to the
 * view as the callback. That callback sets _Finished, which Run() returns. When no move can be
 * made, SetUp() sets _Finished itself, and the same run completes the step.
 */
#include "tutorial/steps/camera/TutorialMoveCameraOnIsland.h"

#include "framework/core/Dbg.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/island/IslandObjects.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/FreeFlowManager.h"
#include "tutorial/steps/camera/TutorialCameraSkip.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandHordeView.h"
#include "ui/map/IslandVisual.h"

namespace Vantreel {

REFLECT(TutorialIslandCameraMove, type) {}

REFLECT(TutorialMoveCameraToCamp, type) {}

REFLECT(TutorialMoveCameraToHorde, type) {}

namespace {

/// The island camera's zoom and the share of its usual travel time for these moves.
constexpr float CameraZoom = 1.0f;
constexpr float CameraRelativeTime = 0.5f;

} // namespace

bool TutorialIslandCameraMove::Run() {
    // Empty at first only for the horde step, which therefore reads the switch here; the camp step
    // starts with false and reads it in SetUp().
    if (!_Skip) {
        _Skip = TutorialCameraSkip::IsSet();
    }
    if (*_Skip) {
        return true;
    }
    if (!_IsInitialized) {
        SetUp();
    }
    return _Finished;
}

void TutorialIslandCameraMove::ResetRunState() {
    _IsInitialized = false;
    _Finished = false;
    // Goes back to the constructor's value, not to empty, so that a repeated step takes the same
    // path as its first run.
    _Skip = _AuthoredSkip;
}

void TutorialMoveCameraToCamp::SetUp() {
    _IsInitialized = true;
    // Cleared before the move is requested; clearing it afterwards could wipe out an arrival
    // reported during the request.
    _Finished = false;
    _Skip = TutorialCameraSkip::IsSet();
    if (*_Skip) {
        // _Finished is still false, so this run answers false; the next one finds _Skip set and
        // completes.
        return;
    }
    const Island& island = Island::Client();
    const Ref<IslandConfig> config = island.Config();
    const Shared<IslandPlayerCamp> camp = island.FindPlayerCampByProfileId(PlayerProfile::Client().PlayerProfileId());
    // A location can only be found with both a camp and a config, so a valid location further down
    // also means that config may be dereferenced.
    const Shared<IslandLocationConfig> location = camp && config ? config->FindLocation(camp->LocationId) : nullptr;
    const Ref<ArchipelagoView> view = ArchipelagoView::Instance();
    // Without any of them there is nothing to move to, and the step must not hold the tutorial.
    if (!location || !view) {
        Dbg::Error(this, "TutorialMoveCameraToCamp failed: Camp {0}, Location {1}, Archipelago {2}", camp != nullptr,
                   location != nullptr, view != nullptr);
        _Finished = true;
        return;
    }
    view->MoveCameraToPosition(config->ToAbsolutePosition(location->RelativePosition), CameraZoom, CameraRelativeTime,
                               {this, &TutorialMoveCameraToCamp::MoveFinished});
}

void TutorialMoveCameraToHorde::SetUp() {
    _Skip = TutorialCameraSkip::IsSet();
    if (*_Skip) {
        return;
    }
    const Shared<IslandHorde> horde = FreeFlowManager::HordeOfInterest;
    // No horde picked is an ordinary case and completes without an error, unlike the missing map
    // data below.
    if (!horde) {
        _Finished = true;
        return;
    }
    const Ref<IslandConfig> config = Island::Client().Config();
    const Ref<ArchipelagoView> view = ArchipelagoView::Instance();
    const Shared<IslandLocationConfig> location = horde->Location ? horde->Location->Config : nullptr;
    if (!config || !view || !location) {
        Dbg::Error(this, "TutorialMoveCameraToHorde failed: IslandConfig {0}, Archipelago {1}, HordeLocation {2}",
                   config != nullptr, view != nullptr, location != nullptr);
        _Finished = true;
        return;
    }
    _IsInitialized = true;
    _Finished = false;
    // The configured place is the fallback. If the current island shows a view for this horde, the
    // camera goes to where that view really stands.
    Vector3 target = config->ToAbsolutePosition(location->RelativePosition);
    if (const Ref<IslandVisual> shown = ArchipelagoView::CurrentIsland()) {
        if (const Ref<IslandHordeView> hordeView = shown->FindVisualObject<IslandHordeView>(horde->ObjectID)) {
            target = hordeView->GetTransform().Position();
        }
    }
    view->MoveCameraToPosition(target, CameraZoom, CameraRelativeTime,
                               {this, &TutorialMoveCameraToHorde::MoveFinished});
}

} // namespace Vantreel
