/*
 * Times how long layer 0 stays in the default state and sets the animator's enabled flag from that
 * time on each update.
 */
#include "ui/system/popups/DisableAnimatorOnDefault.h"

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"

namespace Vantreel {

REFLECT(DisableAnimatorOnDefault, type) {}

void DisableAnimatorOnDefault::WhenStarted() {
    _Animator = GetComponent<Animator>();
}

void DisableAnimatorOnDefault::WhenUpdated() {
    if (!_Animator) {
        return;
    }
    if (_Animator->CurrentState(0).ShortNameHash == _Default.GetHashCode()) {
        _Timer += Time::DeltaTime();
    } else {
        // Any other state restarts the wait, so separate short rests do not add up.
        _Timer = 0;
    }
    _Animator->SetEnabled(_Timer <= RestSeconds);
}

} // namespace Vantreel
