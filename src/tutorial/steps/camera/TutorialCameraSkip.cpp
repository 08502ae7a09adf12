/*
 * Answers two questions for the camera steps: whether to skip them, and which camera mover to
 * drive.
 */
#include "tutorial/steps/camera/TutorialCameraSkip.h"

#include "engine/rendering/Camera.h"
#include "framework/core/CommandLine.h"
#include "game/session/CameraMove.h"

namespace Vantreel::TutorialCameraSkip {

bool IsSet() {
    return CommandLine::GetBool("-SkipCutscene", false);
}

Ref<CameraMove> MainCameraMove(Ref<CameraMove> cached) {
    const Ref<Camera> camera = Camera::Main();
    // `cached` stands in only for a missing main camera, not for one that lacks the component.
    return camera ? camera->GetComponent<CameraMove>() : cached;
}

} // namespace Vantreel::TutorialCameraSkip
