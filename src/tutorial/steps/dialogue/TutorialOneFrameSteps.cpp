/*
 * Tutorial steps that do their one action in `Run` and return true in the same call, even when the
 * object or asset they need is absent, so none of them holds up the tutorial. The introductions
 * and the telemetry report are repeated in `Finish`, so they also happen when a step is finished
 * without having run. The other steps act in `Run` alone.
 */
#include "tutorial/steps/dialogue/TutorialOneFrameSteps.h"

#include "engine/rendering/Sprite.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"
#include "game/level/LevelInstance.h"
#include "game/level/ZombieLane.h"
#include "tutorial/TutorialTracker.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/hud/NotificationArrowController.h"

namespace Vantreel {

REFLECT(TutorialShowIntroUI, type) {}

REFLECT(TutorialShowLane, type) {
    type.FIELD(ShowLane);
}

REFLECT(TutorialShowNotification, type) {
    type.FIELD(_Target).FIELD(_Sprite);
}

REFLECT(TutorialPlaySound, type) {
    type.FIELD(Sound);
}

REFLECT(TutorialSendStep, type) {
    type.FIELD(tutorialStep);
}

bool TutorialShowIntroUI::Run() {
    TriggerIntroductions();
    return true;
}

void TutorialShowIntroUI::Finish() {
    TriggerIntroductions();
}

void TutorialShowIntroUI::TriggerIntroductions() {
    if (const Ref<TrapPlacingHUD> hud = TrapPlacingHUD::Instance()) {
        hud->TutorialTriggerIntroductions();
    }
}

bool TutorialShowLane::Run() {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level) {
        return true;
    }
    // Set before the early return, so that switching off reaches the level too. Only switching on
    // goes on to refresh the lanes.
    level->ShowLanes = ShowLane;
    if (!ShowLane) {
        return true;
    }
    for (int laneIndex = 0; laneIndex < level->ActiveLaneCount(); ++laneIndex) {
        // A lane index without a lane object is skipped, and the remaining lanes are still
        // refreshed.
        if (const Ref<ZombieLane> lane = level->GetLane(laneIndex)) {
            lane->ForceEffectUpdate();
        }
    }
    return true;
}

bool TutorialShowNotification::Run() {
    const Ref<NotificationArrowController> controller = NotificationArrowController::Instance();
    if (!_Target || !controller) {
        return true;
    }
    // An empty reference is never loaded; the controller gets a null icon instead.
    const Ref<Sprite> icon = _Sprite.IsNullOrEmpty() ? nullptr : _Sprite.Load<Sprite>();
    controller->ShowNotification(*_Target, NotificationType::TrapDisabled, icon, true);
    return true;
}

void TutorialPlaySound::WhenStarted() {
    // The cue is loaded as the step starts, so `Run` only has to play it. Without a reference the
    // handle stays null and `Run` passes silently.
    if (!Sound.IsNullOrEmpty()) {
        _SoundHandle = Sound.Load<AudioCueConfig>();
    }
}

bool TutorialPlaySound::Run() {
    if (_SoundHandle) {
        SoundManager::Play(_SoundHandle, GetTransform().Position());
    }
    return true;
}

bool TutorialSendStep::Run() {
    TutorialTracker::SendTutorialStepFinished(tutorialStep);
    return true;
}

void TutorialSendStep::Finish() {
    TutorialTracker::SendTutorialStepFinished(tutorialStep);
}

} // namespace Vantreel
