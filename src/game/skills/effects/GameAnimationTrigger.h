#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsListeners.h"
#include "framework/types/HashString.h"

namespace Vantreel {

/// Holds a flag of the animator beside it for as long as something is inside its trigger volume.
class GameAnimationTrigger final : public SceneBehaviour, public ITriggerListener {
    REFLECTED(GameAnimationTrigger, SceneBehaviour);

public:
    /// The layers of the objects that count.
    Engine::LayerMask LayerMask;
    HashString BoolPropertyName;

    void WhenTriggerEntered(Collider& other) override { Count(other, +1); }
    void WhenTriggerExited(Collider& other) override { Count(other, -1); }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void Count(const Collider& other, int change);

    Ref<Animator> _Animator;
    int _TriggerCounter = 0;
};

} // namespace Vantreel
