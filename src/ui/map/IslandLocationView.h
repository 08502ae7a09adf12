#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class BaseIslandObject;
struct IslandLocationConfig;

/// Binds a location object of the map to an island object.
class IslandLocationView : public SceneBehaviour {
    REFLECTED(IslandLocationView, SceneBehaviour);

public:
    bool IsDirty = false;
    Shared<IslandLocationConfig> Location;
    bool MarkedForCleanup = false;

    IslandLocationView();

    virtual void InitWithIslandObject(const Shared<BaseIslandObject>& islandObject);
    /// The per-frame step; destroys the parent object and answers false once marked for clean-up.
    virtual bool Update_();

private:
    void WhenUpdated() override { Update_(); }

    Shared<BaseIslandObject> _IslandObject;
};

} // namespace Vantreel
