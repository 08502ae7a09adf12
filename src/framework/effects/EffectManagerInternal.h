#pragma once

#include "framework/content/AbstractGameObjectPool.h"
#include "framework/effects/EffectManager.h"

namespace Vantreel {

/// The hidden pool behind `EffectManager`. It gives the particle systems and trails of each new instance controllers.
class EffectManager::EffectManagerInternal final : public AbstractGameObjectPool {
    REFLECTED(EffectManagerInternal, AbstractGameObjectPool);

public:
    static EffectManagerInternal& Instance();
    static bool HasInstance();

    EffectHandle CreateInstance(Ref<SceneObject> prefab, Vector3 position, Quaternion rotation);

private:
    void WhenDestroyed() override;
    void OnPreparingInstance(InstanceEntry& entry) override;
};

} // namespace Vantreel
