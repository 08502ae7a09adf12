#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class BaseGameItemConfig;

/// Lets the icons of collected resources fly to the resource bar.
class ResourceCollectEffectsManager final : public SceneBehaviour {
    REFLECTED(ResourceCollectEffectsManager, SceneBehaviour);

public:
    static void PlayCollectEffect(Ref<BaseGameItemConfig> itemConf, int amount, Vector3 worldStartPos);
};

} // namespace Vantreel
