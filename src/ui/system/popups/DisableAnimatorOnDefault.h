#pragma once

#include "framework/types/HashString.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Vantreel {

/// Switches its animator off once it has rested in its state "Default" for a while, so that an idle widget costs
/// nothing.
class DisableAnimatorOnDefault final : public SceneBehaviour {
    REFLECTED(DisableAnimatorOnDefault, SceneBehaviour);

public:
    /// In game seconds.
    static constexpr float RestSeconds = 5;

private:
    void WhenStarted() override;
    void WhenUpdated() override;

    Ref<Animator> _Animator;
    /// Game seconds in the state "Default" so far.
    float _Timer = 0;
    HashString _Default = "Default";
};

} // namespace Vantreel
