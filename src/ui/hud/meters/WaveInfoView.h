#pragma once

#include "engine/ui/TextLabel.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Shows which wave is running, and announces the half-way wave and the last one.
class WaveInfoView final : public SceneBehaviour {
    REFLECTED(WaveInfoView, SceneBehaviour);

public:
    Ref<TextLabel> CurrentWaveText;
    /// Optional.
    Ref<TextLabel> MaxWaveText;

private:
    void WhenCreated() override;
    void WhenUpdated() override;

    /// Counted from 0.
    int _ShownWave = std::numeric_limits<int>::min();
};

} // namespace Vantreel
