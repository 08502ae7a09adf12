/*
 * Switches between child objects so that one weather shows at a time. The active flags of the
 * children are the only state, so each query reads them afresh.
 */
#include "game/level/Weather.h"

#include "engine/math/Random.h"

namespace Vantreel {

REFLECT(Weather, type) {}

Ref<Transform> Weather::ActiveWeather() {
    const std::span<Transform* const> children = GetTransform().ChildrenInPlace();
    for (Transform* const child : children) {
        if (child->GetSceneObject().ActiveSelf()) {
            return child;
        }
    }
    if (children.empty()) {
        return nullptr;
    }
    const Ref<Transform> first = children.front();
    first->GetSceneObject().SetActive(true);
    return first;
}

void Weather::SetActiveWeather(Ref<Transform> weather) {
    // A foreign object is refused before anything is switched off, so the current weather stays.
    if (weather && weather->Parent() != &GetTransform()) {
        return;
    }
    for (const Ref<Transform>& child : WeatherTransforms()) {
        child->GetSceneObject().SetActive(false);
    }
    if (weather) {
        weather->GetSceneObject().SetActive(true);
    }
}

std::string Weather::ActiveWeatherName() {
    const Ref<Transform> weather = ActiveWeather();
    return weather ? weather->Name() : "None";
}

void Weather::SelectRandomWeather(std::int32_t seed) {
    // The count test keeps the remainder from dividing by zero. With three children, a draw of 7
    // picks index 1.
    if (const int count = GetTransform().ChildCount(); count > 0) {
        SetActiveWeather(GetTransform().GetChild(Random(seed).Next() % count));
    }
}

} // namespace Vantreel
