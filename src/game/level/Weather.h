#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Keeps one of its children active, each of which is a complete weather.
class Weather final : public SceneBehaviour {
    REFLECTED(Weather, SceneBehaviour);

public:
    /// Activates the first child when none is active.
    Ref<Transform> ActiveWeather();
    /// Ignores what is not a child. None leaves all children inactive.
    void SetActiveWeather(Ref<Transform> weather);
    std::string ActiveWeatherName();
    std::vector<Ref<Transform>> WeatherTransforms() const { return GetTransform().Children(); }

    void SelectRandomWeather(std::int32_t seed);
};

} // namespace Vantreel
