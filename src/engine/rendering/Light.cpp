/*
 * Keeps one list of the enabled lights, in the order in which they were enabled, and picks from it
 * by layer. A light adds and removes itself through its enabling hooks.
 */
#include "engine/rendering/Light.h"

#include "engine/core/Immortal.h"
#include "engine/reflection/MathContent.h"

namespace Engine {

REFLECT(Light, type) {
    type.FIELD(Color).FIELD(Intensity).FIELD(CastsShadows).FIELD(CullingMask);
}

namespace {

struct EnabledLights : std::vector<Ref<Light>> {};

} // namespace

Ref<Light> Light::Shining(LayerMask layers) {
    const EnabledLights& lights = Immortal<EnabledLights>();
    // Searched from the back, so the latest match wins; without a match the result is null.
    const auto found = std::find_if(lights.rbegin(), lights.rend(), [layers](const Ref<Light>& light) {
        return (light->CullingMask & layers) != LayerMask::Nothing;
    });
    return found != lights.rend() ? *found : nullptr;
}

void Light::WhenEnabled() {
    Immortal<EnabledLights>().push_back(this);
}

void Light::WhenDisabled() {
    std::erase(Immortal<EnabledLights>(), Ref(this));
}

} // namespace Engine
