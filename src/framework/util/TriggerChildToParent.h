#pragma once

#include "engine/physics/PhysicsListeners.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Passes the trigger events of its object on to whoever asked for them, usually a parent.
class TriggerChildToParent final : public SceneBehaviour, public ITriggerListener {
    REFLECTED(TriggerChildToParent, SceneBehaviour);

public:
    using TriggerFunction = Callback<void(Collider& other)>;

    void SetOnTriggerFunctions(TriggerFunction onEnter, TriggerFunction onExit);

private:
    void WhenTriggerEntered(Collider& other) override { _OnEnter(other); }
    void WhenTriggerExited(Collider& other) override { _OnExit(other); }

    TriggerFunction _OnEnter;
    TriggerFunction _OnExit;
};

} // namespace Vantreel
