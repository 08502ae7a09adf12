#pragma once

#include "framework/util/SetupComponents.h"

namespace Vantreel {

/// The parent of the objects that belong to single variations. They begin switched off.
class Addons final : public SceneBehaviour {
    REFLECTED(Addons, SceneBehaviour);

private:
    void WhenCreated() override;
};

/// Marks where the player starts.
class PlayerSpawnPosition final : public SceneBehaviour {
    REFLECTED(PlayerSpawnPosition, SceneBehaviour);

private:
    void WhenCreated() override;
};

/// Marks the scene's own camera, which the augmented-reality view switches off.
class SceneCamera final : public SceneBehaviour {
    REFLECTED(SceneCamera, SceneBehaviour);
};

/// Marks decoration whose presence depends on the quality level.
class DressingQualityFilter final : public SceneBehaviour {
    REFLECTED(DressingQualityFilter, SceneBehaviour);
};

/// Removes an object that only serves editing, even an inactive one.
class DeleteOnRuntime final : public SceneBehaviour, public IAwakeInactive {
    REFLECTED(DeleteOnRuntime, SceneBehaviour);

public:
    std::vector<Ref<SceneObject>> BakedObjects;

    void AwakeInactive() override;
};

/// The root of the scene that all levels share.
class LevelDefaultSetup final : public SceneBehaviour {
    REFLECTED(LevelDefaultSetup, SceneBehaviour);

public:
    std::vector<Ref<SceneObject>> HelpersObjects;
    Ref<SceneObject> DefaultCameraPrefab;
    Ref<SceneObject> PlayerPrefab;

    /// Destroys the helpers.
    void RemoveAllUnrequired();

private:
    void WhenCreated() override;
};

} // namespace Vantreel
