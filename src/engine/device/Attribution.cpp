/*
 * Records the environment of the first component created, for the whole process. Later components
 * find it set and change nothing, whatever their own `Environment` says.
 */
#include "engine/device/Attribution.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Empty until the first start, and never reset here.
std::optional<EAttributionEnvironment> StartedEnvironment;

} // namespace

REFLECT(Attribution, type) {
    type.FIELD(Environment);
}

std::optional<EAttributionEnvironment> Attribution::StartedIn() {
    return StartedEnvironment;
}

void Attribution::WhenCreated() {
    if (!StartedEnvironment) {
        StartedEnvironment = Environment;
        KeepAcrossScenes(GetSceneObject());
    }
}

} // namespace Engine
