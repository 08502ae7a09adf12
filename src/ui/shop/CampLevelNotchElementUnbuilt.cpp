/*
 * Builds the model of a notch from its reward, loading the reward's icon on the way. The element's
 * own methods are weak, so ordinary definitions elsewhere take precedence at link time.
 */
#include "ui/shop/CampLevelNotchElement.h"

#include "engine/rendering/Sprite.h"
#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {

REFLECT(CampLevelNotchElement, type) {}

// The reward config is dereferenced for its icon, so it must not be null. The load happens right
// here, once for each model constructed. Inside the class the member Sprite hides the type of that
// name, which is why the type is written as Engine::Sprite.
CampLevelNotchElementModel::CampLevelNotchElementModel(float space, Ref<BaseGameItemConfig> rewardConfig,
                                                       int rewardAmount, int survivorCount, bool wasCollected,
                                                       int trapLimit)
    : Space(space),
      Sprite(rewardConfig->GetIcon().Load<Engine::Sprite>()),
      RewardConfig(rewardConfig),
      RewardAmount(rewardAmount),
      SurvivorCount(survivorCount),
      WasCollected(wasCollected),
      TrapLimit(trapLimit) {}

[[gnu::weak]] void CampLevelNotchElement::SetCollectedState(bool) {
    NotBuiltYet("CampLevelNotchElement::SetCollectedState");
}

[[gnu::weak]] void CampLevelNotchElement::SetModel(const Model&) {
    NotBuiltYet("CampLevelNotchElement::SetModel");
}

} // namespace Vantreel
