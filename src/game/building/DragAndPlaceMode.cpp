/*
 * Runs the mode in which something is dragged onto the level. `EnterPlaceMode` shows the title and
 * sets the camera on a helper transform, which the dragging code moves through `SetCameraLookAt`.
 * Until `ExitPlaceMode`, `WhenUpdated` renews the slowed time and the hero's deafness to input in
 * each frame.
 */
#include "game/building/DragAndPlaceMode.h"

#include "app/config/GlobalConfig.h"
#include "engine/ui/TextLabel.h"
#include "framework/core/Globals.h"
#include "framework/effects/EffectManager.h"
#include "framework/util/TimeScaleManager.h"
#include "game/actors/hero/Hero.h"
#include "game/session/CameraMove.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {
namespace {

/// Seconds in which the time factor eases towards its target.
constexpr float TimeScaleSmoothing = 0.2f;
/// Renewed in every frame of placing, so the hero goes on ignoring the finger a little after it has ended.
constexpr int IgnoreInputFrames = 10;

} // namespace

GLOBAL(DragAndPlaceMode, GlobalAttribute::EOption::DestroyOnLoad);

REFLECT(DragAndPlaceMode, type) {}

Ref<DragAndPlaceMode> DragAndPlaceMode::Instance() {
    return Globals<DragAndPlaceMode>::Instance();
}

bool DragAndPlaceMode::HasInstance() {
    return Globals<DragAndPlaceMode>::IsInstantiated();
}

void DragAndPlaceMode::WhenCreated() {
    const Ref<SceneObject> lookAt = SceneObject::Create("DragAndPlace_CameraLookAt");
    _CameraLookAt = &lookAt->GetTransform();
    // Kept under the globals' container, apart from the level's own objects.
    _CameraLookAt->SetParent(&SceneGlobalsContainer::Instance()->GetTransform());
}

bool DragAndPlaceMode::EnterPlaceMode(std::string_view title) {
    if (_IsInPlaceMode) {
        return false;
    }
    _IsInPlaceMode = true;
    // Easing starts from normal speed each time; a value left from the last placing would make
    // time jump.
    _TimeScale = 1.0f;
    _TimeScaleVel = 0.0f;
    if (!title.empty()) {
        ShowTitle(title);
    }
    _CameraMove = CameraMove::OfMainCamera();
    if (_CameraMove) {
        _CameraMove->SetCameraMoveMode(CameraMove::E_MoveMode::FollowTargetSlow, _CameraLookAt, false, false);
    }
    return true;
}

void DragAndPlaceMode::ShowTitle(std::string_view title) {
    _TitleVFX = EffectManager::CreateInstance(GlobalConfig::Instance()->DragAndPlaceTitleEffect, Vector3::Zero,
                                              Quaternion::Identity);
    if (!_TitleVFX) {
        return;
    }
    _TitleVFX.Play();
    if (const Ref<TextLabel> label = _TitleVFX.GetComponentInChildren<TextLabel>(EInactive::Include)) {
        label->SetText(title);
        label->RebuildNow();
    }
}

void DragAndPlaceMode::SetCameraLookAt(Vector3 pos) {
    // The camera's target stays on the ground plane, whatever height the finger's hit point has.
    _CameraLookAt->SetPosition(Vector3(pos.x, 0.0f, pos.z));
}

void DragAndPlaceMode::WhenUpdated() {
    if (!_IsInPlaceMode) {
        return;
    }
    // A menu opened over the level ends the mode, so time is not slowed behind it.
    if (UIManager::TopmostActiveSubMenu()) {
        ExitPlaceMode();
        return;
    }
    _TimeScale = Math::SmoothDamp(_TimeScale, GlobalConfig::Instance()->DragAndPlaceTimeFactor, _TimeScaleVel,
                                  TimeScaleSmoothing, Math::Infinity, Time::DeltaTime());
    // Handed over anew in each frame of the mode; leaving it simply ends the calls.
    TimeScaleManager::AddScale(_TimeScale);
    if (const Ref<Hero> hero = Hero::Player()) {
        hero->IgnoreInputForFrames(IgnoreInputFrames);
    }
}

void DragAndPlaceMode::ExitPlaceMode() {
    if (!_IsInPlaceMode) {
        return;
    }
    // Cleared first, so a second call does nothing and `EnterPlaceMode` works again.
    _IsInPlaceMode = false;
    _TitleVFX.StopLooping(true);
    const Ref<Hero> hero = Hero::Player();
    // The camera can be given back only while both it and the hero exist.
    if (_CameraMove && hero) {
        _CameraMove->SetCameraMoveMode(CameraMove::E_MoveMode::FollowTarget, &hero->GetTransform(), true, false);
    }
}

} // namespace Vantreel
