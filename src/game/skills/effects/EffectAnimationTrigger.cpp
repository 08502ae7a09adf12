/*
 * Reports an animation event to the one listener that an effect's player has set, then forgets
 * that listener. If the animator sits in a nested prefab instead, a small forwarder is added
 * beside it and passes the event up.
 */
#include "game/skills/effects/EffectAnimationTrigger.h"

#include "engine/animation/Animator.h"
#include "framework/content/NestedPrefab.h"
#include "framework/core/SafeDelegate.h"

namespace Vantreel {

REFLECT(EffectAnimationTrigger, type) {
    type.HANDLER(Trigger);
}

void EffectAnimationTrigger::InitializeEffect(InitializeEffectArgs& args) {
    args.ResetOrder = EffectCallOrder::Normal;
    const Ref<NestedPrefab> nested = GetComponent<NestedPrefab>();
    // With an animator on this very object the events need no forwarder, and without a nested
    // prefab there is nowhere to put one.
    if (GetComponent<Animator>() || !nested) {
        return;
    }
    // A pooled effect is initialised before it first becomes active, which is when the nested copy would be made.
    nested->RefreshNestedPrefabInstance();
    if (nested->Instance && nested->Instance->GetComponent<Animator>()) {
        nested->Instance->GetSceneObject().AddComponent<EffectAnimationTriggerNestedPrefab>()->Owner = this;
    }
}

void EffectAnimationTrigger::Trigger() {
    SafeCall(OnEffectAnimationTrigger, *this);
    // Cleared after the call, so the listener can still read UserData; a callback it assigns
    // meanwhile is cleared too.
    ResetEffect();
}

void EffectAnimationTrigger::ResetEffect() {
    UserData = nullptr;
    OnEffectAnimationTrigger = nullptr;
}

REFLECT(EffectAnimationTriggerNestedPrefab, type) {
    type.FIELD(Owner).HANDLER(Trigger);
}

} // namespace Vantreel
