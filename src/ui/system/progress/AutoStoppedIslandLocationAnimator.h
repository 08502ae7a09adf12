#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/core/SeededRandom.h"

namespace Engine {
class Animator;
}

namespace Vantreel {

/// Plays one animator state of a location on the island map once, at a random speed, and then switches itself off.
class AutoStoppedIslandLocationAnimator final : public SceneBehaviour {
    REFLECTED(AutoStoppedIslandLocationAnimator, SceneBehaviour);

public:
    /// Adds an animator with the loaded controller.
    void SetAnimator(const WeakAssetReference& controller);
    /// Deactivates the object at the end when `disableGameObject`.
    void Play(const std::string& stateName, bool disableGameObject);

private:
    void WhenUpdated() override;

    /// Shared by every location, so that neighbours pop at different speeds.
    static SeededRandom _Random;

    Ref<Animator> _Animator;
    bool _DisableGameObject = false;
};

} // namespace Vantreel
