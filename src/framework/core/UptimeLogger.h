#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Ends an automated run ("-IsJenkins 1") that is stuck in one level.
class UptimeLogger final : public SceneBehaviour {
    REFLECTED(UptimeLogger, SceneBehaviour);

private:
    void WhenStarted() override;
    Routine Watch();
};

} // namespace Vantreel
