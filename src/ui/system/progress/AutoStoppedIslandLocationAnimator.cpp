/*
 * Runs a location's animation on an animator that it adds itself, and goes idle when the state has
 * played through. SetAnimator must come first, since Play and the update do nothing without an
 * animator. Play wakes the object and both components, and WhenUpdated ends the run by either
 * deactivating the object or disabling both components, which Play can undo for the next run.
 */
#include "ui/system/progress/AutoStoppedIslandLocationAnimator.h"

#include "engine/animation/Animator.h"
#include "framework/core/Dbg.h"

namespace Vantreel {

REFLECT(AutoStoppedIslandLocationAnimator, type) {
    type.FIELD(_Animator).FIELD(_DisableGameObject);
}

// The fixed seed gives the same series of speeds in each run of the game.
SeededRandom AutoStoppedIslandLocationAnimator::_Random{99};

namespace {

constexpr float SlowestSpeed = 0.75f;
constexpr float SpeedSpread = 0.5f;
constexpr int SpeedSteps = 1000;
/// Seconds, so that the first pose shows before the next frame.
constexpr float FirstStep = 0.001f;

} // namespace

void AutoStoppedIslandLocationAnimator::SetAnimator(const WeakAssetReference& controller) {
    // Without an authored animation the locations simply stay as they are.
    if (controller.IsNullOrEmpty()) {
        return;
    }
    _Animator = GetSceneObject().AddComponent<Animator>();
    _Animator->CullingMode = EAnimatorCullingMode::AlwaysAnimate;
    _Animator->SetController(controller.Load<AnimatorController>());
}

void AutoStoppedIslandLocationAnimator::Play(const std::string& stateName, bool disableGameObject) {
    if (!_Animator) {
        return;
    }
    _DisableGameObject = disableGameObject;
    if (!GetSceneObject().ActiveSelf()) {
        GetSceneObject().SetActive(true);
    }
    if (!Enabled()) {
        SetEnabled(true);
    }
    if (!_Animator->Enabled()) {
        _Animator->SetEnabled(true);
    }
    // An inactive parent still keeps the object from playing, so no state is started and no random
    // step is used up.
    if (!GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    const int step = _Random.Next(0, SpeedSteps + 1);
    // Step 0 gives speed 0.75, step 500 gives 1.0 and step 1000 gives 1.25.
    _Animator->Speed = SlowestSpeed + SpeedSpread * static_cast<float>(step) / static_cast<float>(SpeedSteps);
    if (_Animator->HasState(stateName, 0)) {
        _Animator->Play(stateName, 0, 0.0f);
    } else {
        Dbg::Error("Animation {0} missing", stateName);
    }
    _Animator->Evaluate(FirstStep);
}

void AutoStoppedIslandLocationAnimator::WhenUpdated() {
    if (!_Animator || _Animator->CurrentState(0).NormalizedTime < 1.0f) {
        return;
    }
    if (_DisableGameObject) {
        if (GetSceneObject().ActiveSelf()) {
            GetSceneObject().SetActive(false);
        }
        return;
    }
    if (_Animator->Enabled() || Enabled()) {
        _Animator->SetEnabled(false);
        SetEnabled(false);
    }
}

} // namespace Vantreel
