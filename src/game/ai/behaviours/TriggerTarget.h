#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class Actor;
class Agent;
class FindTargetsConfig;
class TokenCategoryConfig;

/// The actor that a behaviour has selected in a trigger area. With a token category, it keeps it only while it holds
/// one of that actor's tokens.
class TriggerTarget {
public:
    TriggerTarget() = default;
    TriggerTarget(Agent& agent, Ref<FindTargetsConfig> trigger, Ref<TokenCategoryConfig> tokens = nullptr);

    Ref<Actor> Selected() const { return _SelectedTarget; }
    /// The token is not given back; it lapses with its category.
    void Forget() { _SelectedTarget = nullptr; }
    void ForgetIfOutside();
    /// Keeps a selected target.
    void SelectFirst();
    void SelectIfInside(Ref<Actor> actor);
    /// Takes or renews the token, and forgets a target that has none to give.
    void HoldToken();
    void ReleaseToken() const;

private:
    bool Contains(Ref<Actor> actor);

    Ref<Agent> _Agent;
    Ref<FindTargetsConfig> _Trigger;
    Ref<TokenCategoryConfig> _Tokens;
    Ref<Actor> _SelectedTarget;
    /// Kept, so that a search allocates nothing.
    std::vector<Ref<Actor>> _Found;
};

} // namespace Vantreel
