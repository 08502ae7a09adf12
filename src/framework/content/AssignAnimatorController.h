#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

/// Gives the animator on its object the controller that, by its file name, belongs to a model, and holds that
/// controller loaded for as long as it lives.
class AssignAnimatorController final : public SceneBehaviour {
    REFLECTED(AssignAnimatorController, SceneBehaviour);

public:
    WeakAssetReference Model;

    /// Also runs at creation. An animator that has a controller keeps it.
    void AssignAnimatorRuntimeController();

    /// Where the controller of a model may lie, best first.
    static std::vector<std::string> CandidatePaths(std::string_view modelPath);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    Ref<AnimatorController> FindRuntimeAnimatorController();

    std::string _LoadedControllerPath;
};

} // namespace Vantreel
