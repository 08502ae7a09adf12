#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Keeps the health of the level's camps.
class CampsManager final : public SceneBehaviour {
    REFLECTED(CampsManager, SceneBehaviour);

public:
    static Ref<CampsManager> Instance();

    /// Every camp is destroyed.
    bool IsDead() const;
};

} // namespace Vantreel
