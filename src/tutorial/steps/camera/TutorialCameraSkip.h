#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class CameraMove;

namespace TutorialCameraSkip {

/// The development switch "-SkipCutscene", with which camera steps end at once without moving anything.
bool IsSet();

/// The game camera's mover: that of the main camera, or `cached` while there is no main camera.
Ref<CameraMove> MainCameraMove(Ref<CameraMove> cached);

} // namespace TutorialCameraSkip

} // namespace Vantreel
