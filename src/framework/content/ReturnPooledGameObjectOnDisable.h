#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/content/IPoolableGameObjectHandler.h"

namespace Vantreel {

/// Hands its object back, at the pool's next update, when somebody deactivates it.
class ReturnPooledGameObjectOnDisable final : public SceneBehaviour, public IPoolableGameObjectHandler {
    REFLECTED(ReturnPooledGameObjectOnDisable, SceneBehaviour);

public:
    void OnGetPoolableGameObjectEventInfo(PoolableGameObjectInfo& info) override;
    void OnPoolableGameObjectEvent(const PoolableGameObjectEventArgs& args) override;

private:
    void WhenDisabled() override;

    /// Set only while the object is handed out.
    Ref<AbstractGameObjectPool> _Pool;
};

} // namespace Vantreel
