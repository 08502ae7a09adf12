#pragma once

#include "framework/effects/EffectParameterCollection.h"

namespace Vantreel {

class AbstractEffectController;
class EffectRoot;

/// Among controllers of one hierarchy level, the higher order is called first. `None` is not called.
ENUM(EffectCallOrder, None = 0, Lowest = 100, Low = 200, Normal = 300, High = 400, Highest = 500);

/// The calls that a controller asks for.
struct InitializeEffectArgs {
    /// Those still to be initialised, the last one next. A controller appends any that it has made.
    std::vector<Ref<AbstractEffectController>>& Controllers;

    EffectCallOrder ResetOrder = EffectCallOrder::None;
    EffectCallOrder PlayOrder = EffectCallOrder::None;
    EffectCallOrder StopOrder = EffectCallOrder::None;
    EffectCallOrder UpdateOrder = EffectCallOrder::None;
    EffectCallOrder LateUpdateOrder = EffectCallOrder::None;

    int MethodCallCount() const;
};

/// One part of an effect template, driven by the `EffectRoot` above it.
class AbstractEffectController : public SceneBehaviour {
    REFLECTED(AbstractEffectController, SceneBehaviour);

public:
    /// Set before `InitializeEffect`.
    Ref<EffectRoot> Root;

    /// The root's, for the present play.
    EffectParameterCollection& Parameters() const;

    /// Once per instance. A controller that finds nothing to drive disables itself here and gets no calls.
    virtual void InitializeEffect(InitializeEffectArgs& args) = 0;
    virtual void ResetEffect() {}
    virtual void PlayEffect() {}
    virtual void StopEffect(bool /*stopAsAuthored*/) {}
    virtual void UpdateEffect() {}
    virtual void LateUpdateEffect() {}

protected:
    AbstractEffectController() = default;
};

} // namespace Vantreel
