#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Shows the scene's lighting set-up of the device's local hour, one of 24, and keeps it current.
class DayNightCycle final : public SceneBehaviour {
    REFLECTED(DayNightCycle, SceneBehaviour);

public:
    static constexpr int HoursPerDay = 24;

    /// The set-up of each hour; entries may be empty.
    std::vector<Ref<Transform>> Hours = std::vector<Ref<Transform>>(HoursPerDay);

    /// -1 for none.
    int Hour() const { return _ActiveHour; }
    void SetHour(int hour);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenPaused(bool paused) override;
    void WhenFocused(bool focused) override;

    void SetLocalHour();
    Routine KeepHourCurrent();

    /// Shown on the tutorial island.
    int _TutorialHour = 10;
    Ref<Transform> _Active;
    int _ActiveHour = -1;
};

} // namespace Vantreel
