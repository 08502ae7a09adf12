#pragma once

#include "framework/effects/AbstractEffectController.h"

namespace Vantreel {

/// Lets whoever plays an effect hear, once, of an event in its animation.
class EffectAnimationTrigger final : public AbstractEffectController {
    REFLECTED(EffectAnimationTrigger, AbstractEffectController);

public:
    /// Both are cleared by the event, and when the effect is reset.
    Ref<Object> UserData;
    Callback<void(EffectAnimationTrigger&)> OnEffectAnimationTrigger;

    /// The handler that clip events name.
    void Trigger();

    void InitializeEffect(InitializeEffectArgs& args) override;
    void ResetEffect() override;
};

/// Passes the clip events of a nested template on to the trigger above it.
class EffectAnimationTriggerNestedPrefab final : public SceneBehaviour {
    REFLECTED(EffectAnimationTriggerNestedPrefab, SceneBehaviour);

public:
    Ref<EffectAnimationTrigger> Owner;

    void Trigger() { Owner->Trigger(); }
};

} // namespace Vantreel
