/*
 * Copies templates at the component's own world position and rotation, either from a timed routine
 * in play or from a single call outside it.
 */
#include "framework/content/InstantiationComponents.h"

#include "engine/scene/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"

namespace Vantreel::InstantiationComponents {

REFLECT(Instantiate, type) {
    type.FIELD(Prefab).FIELD(InitialDelay).FIELD(Interval).FIELD(Amount).FIELD(AsChild).FIELD(AddAsChild);
}

Routine Instantiate::Spawn() {
    co_yield Seconds(InitialDelay);
    // With an initial delay of 1, an interval of 2 and an amount of 3, copies appear at about 1, 3
    // and 5 seconds.
    for (int count = 0; Amount == 0 || count < Amount; ++count) {
        const Ref<SceneObject> copy = CopyHere(Prefab);
        if (AsChild) {
            copy->GetTransform().SetParent(GetTransform());
        }
        if (AddAsChild) {
            CopyHere(AddAsChild)->GetTransform().SetParent(copy->GetTransform());
        }
        co_yield Seconds(Interval);
    }
}

Ref<SceneObject> Instantiate::CopyHere(Ref<SceneObject> original) const {
    return Engine::Instantiate(original, GetTransform().Position(), GetTransform().Rotation());
}

REFLECT(InstantiateOnAddToScene, type) {
    type.FIELD(Prefab).FIELD(ComponentForValidateUniqueness).FIELD(AsChild);
}

void InstantiateOnAddToScene::Execute() {
    // The uniqueness component has to be set here, because its runtime class is what the search
    // looks for. Inactive matches do not stop the copy.
    if (Application::IsPlaying() || SceneSearch::First(ComponentForValidateUniqueness->GetType(), EInactive::Skip)) {
        return;
    }
    const Ref<SceneObject> copy = Engine::Instantiate(Prefab, GetTransform().Position(), GetTransform().Rotation());
    copy->SetName("zzz_GameStateManager");
    if (AsChild) {
        copy->GetTransform().SetParent(GetTransform(), EKeep::Local);
    }
}

} // namespace Vantreel::InstantiationComponents
