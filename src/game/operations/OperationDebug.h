#pragma once

#include "game/operations/OperationConfig.h"

namespace Vantreel {

/// A development marker that shows, for one frame, on whom an operation ran.
class OperationDebug final : public SceneBehaviour {
    REFLECTED(OperationDebug, SceneBehaviour);

public:
    Ref<OperationConfig> Config;
    std::string ContextLabel;
    OperationContext Context;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;

    int _DestroyOnFrame = 0;
};

} // namespace Vantreel
