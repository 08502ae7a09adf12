#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

/// Plays one animator state of a location on the island map once, at a random speed, and then switches itself off.
class AutoStoppedIslandLocationAnimator final : public SceneBehaviour {
    REFLECTED(AutoStoppedIslandLocationAnimator, SceneBehaviour);

public:
    /// Adds an animator with the loaded controller.
    void SetAnimator(const WeakAssetReference& controller);
    /// Deactivates the object at the end when `disableGameObject`.
    void Play(const std::string& stateName, bool disableGameObject);
};

} // namespace Vantreel
