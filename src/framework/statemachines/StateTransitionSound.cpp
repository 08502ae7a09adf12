#include "framework/statemachines/StateTransitionSound.h"

#include "framework/audio/SoundManager.h"
#include "framework/core/SafeCoroutine.h"

namespace Vantreel {

REFLECT(StateTransitionSound, type) {
    type.FIELD(_Sound).FIELD(_Delay);
}

void StateTransitionSound::OnTrigger() {
    if (_Delay > 0.0f) {
        StartSafeCoroutine(this, PlayDelayed());
    } else {
        Play();
    }
}

Routine StateTransitionSound::PlayDelayed() {
    co_yield Seconds(_Delay);
    Play();
}

void StateTransitionSound::Play() const {
    SoundManager::Play(_Sound, Vector3::Zero);
}

void StateTransitionSound::PreloadAssets() {
    SoundManager::Preload(_Sound);
}

} // namespace Vantreel
