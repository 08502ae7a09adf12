#pragma once

namespace Vantreel {

/// Marks a running tutorial cutscene, during which touch input, steering and camera gestures are off.
class TutorialCutsceneMode {
public:
    static inline bool IsActive = false;
};

} // namespace Vantreel
