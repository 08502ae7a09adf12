#include "framework/statemachines/StateTransitionEffect.h"

#include "framework/core/SafeCoroutine.h"
#include "framework/effects/EffectManager.h"

namespace Vantreel {

REFLECT(StateTransitionEffect, type) {
    type.FIELD(_Effect).FIELD(_Delay).FIELD(_StopPlayImmediate);
}

void StateTransitionEffect::OnTrigger() {
    if (_Delay > 0.0f) {
        StartSafeCoroutine(this, PlayDelayed());
    } else {
        Play();
    }
}

Routine StateTransitionEffect::PlayDelayed() {
    if (_UseUnscaledTime) {
        for (float remaining = _Delay; remaining > 0.0f; remaining -= Time::UnscaledDeltaTime()) {
            co_yield EndOfFrame;
        }
    } else {
        co_yield Seconds(_Delay);
    }
    Play();
}

void StateTransitionEffect::Play() {
    _Handle = EffectManager::CreateInstance(_Effect, GetTransform().Position(), GetTransform().Rotation());
    _Handle.Play();
}

void StateTransitionEffect::ForceEnd() {
    std::exchange(_Handle, {}).Stop(!_StopPlayImmediate);
}

void StateTransitionEffect::PreloadAssets() {
    EffectManager::CreatePoolAsync(_Effect);
}

} // namespace Vantreel
