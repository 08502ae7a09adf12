/*
 * Counts the objects on the chosen layers that are inside the trigger volume and keeps an animator
 * flag set while the count is above zero.
 */
#include "game/skills/effects/GameAnimationTrigger.h"

#include "engine/physics/Collider.h"
#include "game/EngineLayers.h"

namespace Vantreel {

REFLECT(GameAnimationTrigger, type) {
    type.FIELD(LayerMask).FIELD(BoolPropertyName);
}

void GameAnimationTrigger::WhenCreated() {
    _Animator = GetComponent<Animator>();
}

void GameAnimationTrigger::WhenStarted() {
    GetSceneObject().SetLayer(EngineLayers::AnimationTriggers);
}

void GameAnimationTrigger::Count(const Collider& other, int change) {
    if (!_Animator || !LayerMask.Contains(other.GetSceneObject().Layer()) ||
        HashString::IsNullOrEmpty(BoolPropertyName)) {
        return;
    }
    // With two objects inside, one leaving gives 1 and the flag stays set. An exit at 0 stays at
    // 0, so the next entry still counts as 1.
    _TriggerCounter = std::max(_TriggerCounter + change, 0);
    _Animator->SetBool(BoolPropertyName.GetHashCode(), _TriggerCounter > 0);
}

} // namespace Vantreel
