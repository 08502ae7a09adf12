#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "engine/scene/SceneObject.h"
#include "framework/Vantreel.h"

// A namespace of their own keeps the class `Instantiate` from hiding the engine's function of that name.
namespace Vantreel::InstantiationComponents {

/// Makes copies of a template at its own pose: the first after a delay, the rest at an interval.
class Instantiate final : public SceneBehaviour {
    REFLECTED(Instantiate, SceneBehaviour);

public:
    Ref<SceneObject> Prefab;
    /// Seconds of game time.
    float InitialDelay = 1.0f;
    float Interval = 1.0f;
    /// 0 means no end.
    int Amount = 0;
    bool AsChild = true;
    /// A second template, of which each copy gets a copy as its child.
    Ref<SceneObject> AddAsChild;

private:
    void WhenStarted() override { StartRoutine(Spawn()); }
    Routine Spawn();
    Ref<SceneObject> CopyHere(Ref<SceneObject> original) const;
};

/// An editing aid that adds one copy of a template to a scene. It does nothing while the game is playing.
class InstantiateOnAddToScene final : public SceneBehaviour {
    REFLECTED(InstantiateOnAddToScene, SceneBehaviour);

public:
    Ref<SceneObject> Prefab;
    /// No copy is made while the loaded scenes have a component of this one's class.
    Ref<Component> ComponentForValidateUniqueness;
    bool AsChild = true;

    void Execute();
};

} // namespace Vantreel::InstantiationComponents
