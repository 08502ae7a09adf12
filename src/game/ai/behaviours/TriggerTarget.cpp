/*
 * Finds, checks and keeps one target for a behaviour. Within a test the callers drop a target that
 * has left the area, select one, and then hold its token. A refused token drops the selection, so
 * that the next test can search again. The searches share the `_Found` buffer.
 */
#include "game/ai/behaviours/TriggerTarget.h"

#include "game/actors/Agent.h"
#include "game/ai/TokenCategoryConfig.h"
#include "game/operations/FindTargetsConfig.h"

namespace Vantreel {
namespace {

constexpr std::size_t UsualFoundCount = 32;

} // namespace

TriggerTarget::TriggerTarget(Agent& agent, Ref<FindTargetsConfig> trigger, Ref<TokenCategoryConfig> tokens)
    : _Agent(agent), _Trigger(trigger), _Tokens(tokens) {
    // Enough for the actors around a walker in a dense horde, so that its searches allocate nothing.
    _Found.reserve(UsualFoundCount);
}

void TriggerTarget::ForgetIfOutside() {
    if (!Contains(_SelectedTarget)) {
        Forget();
    }
}

void TriggerTarget::SelectFirst() {
    if (_SelectedTarget) {
        return;
    }
    const OperationContext context(_Agent);
    _SelectedTarget =
        _Tokens ? _Trigger->GetFirstTarget(context, _Tokens->CategoryName(), _Tokens->MaximumTokens, false, _Found)
                : _Trigger->GetFirstTarget(context, _Found);
}

void TriggerTarget::SelectIfInside(Ref<Actor> actor) {
    if (Contains(actor)) {
        _SelectedTarget = actor;
    }
}

void TriggerTarget::HoldToken() {
    if (_SelectedTarget && _Tokens && !_SelectedTarget->GetToken(*_Agent, *_Tokens, false)) {
        Forget();
    }
}

// The selection itself stays; if the actor is still in the area at the next test, `HoldToken` asks
// it for a token again.
void TriggerTarget::ReleaseToken() const {
    if (_SelectedTarget && _Tokens) {
        _SelectedTarget->ReleaseToken(*_Agent, _Tokens->CategoryName());
    }
}

bool TriggerTarget::Contains(Ref<Actor> actor) {
    return actor && _Trigger->ContainsTarget(actor, OperationContext(_Agent), _Found);
}

} // namespace Vantreel
