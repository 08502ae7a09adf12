#pragma once

#include "engine/core/Enum.h"

namespace Engine {

ENUM(EEase, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
     OutBack, InOutFlash);

/// How a tween repeats: from its start, back and forth, or onward from where the last loop ended.
ENUM(ELoopType, Restart, Yoyo, Incremental);

/// The eased progress for a time from 0 to 1. Both ends are exact; the `Back` curves overshoot in between.
float Eased(EEase ease, float time);

} // namespace Engine
