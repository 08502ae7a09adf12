/*
 * Carries a drag from the button to a point in the level. OnBeginDrag opens a placing, and
 * WhenUpdated then follows the finger in each frame, storing the last accepted point and whether
 * it is valid. Release, loss of touch, disabling and destruction all end in EndPlacing, which
 * cleans up and calls either OnPlace or OnPlaceCancel. Derived classes supply the rules through
 * OnBeginPlacing and call UpdateThrow themselves to keep the hero aiming.
 */
#include "ui/hud/controls/DragAndPlaceButton.h"

#include "app/config/GlobalConfig.h"
#include "app/config/GlobalHashStrings.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/Instantiate.h"
#include "framework/core/Dbg.h"
#include "framework/effects/AttachmentPoint.h"
#include "framework/effects/EffectManager.h"
#include "framework/rendering/CurvedLineRenderer.h"
#include "framework/types/Range.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/hero/Hero.h"
#include "game/building/DragAndPlaceMode.h"
#include "game/level/LevelInstance.h"
#include "game/session/InputController.h"

namespace Vantreel {

namespace {

// Rounded: an inch is 2.54 centimeters, so the exact value is about 0.394.
constexpr float InchesPerCentimeter = 0.4f;
/// The part of the viewport, on both axes, in which a point is accepted.
constexpr Range AcceptedViewport{0.1f, 0.9f};
// UpdateThrow renews the hold in each frame, so it runs out by itself soon after the last call.
constexpr int AnimationHoldFrames = 2;

bool IsAwayFromScreenEdge(const Camera& camera, Vector3 point) {
    const Vector3 viewport = camera.WorldToViewportPoint(point);
    return AcceptedViewport.IsInRange(viewport.x) && AcceptedViewport.IsInRange(viewport.y);
}

} // namespace

REFLECT(DragAndPlaceButton, type) {
    type.FIELD(CancelButton);
}

void DragAndPlaceButton::WhenStarted() {
    Super::WhenStarted();
    VerifyRuntime();
    // One update at once hides the cancel button before the first regular frame.
    WhenUpdated();
}

void DragAndPlaceButton::VerifyRuntime() const {
    Dbg::Assert(InputController::Instance() != nullptr, "A drag-and-place button needs an InputController.");
}

void DragAndPlaceButton::WhenDisabled() {
    // A hidden button hears no release, and the place mode would stay on.
    Cancel();
    Super::WhenDisabled();
}

void DragAndPlaceButton::WhenDestroyed() {
    Cancel();
    Super::WhenDestroyed();
}

void DragAndPlaceButton::OnPointerEnter(PointerEventData& event) {
    Super::OnPointerEnter(event);
    _IsOverButton = true;
    // Cleared here too, so that a release before the next update already cancels.
    _IsValid = false;
    if (CancelButton) {
        CancelButton->OnPointerDown(event);
    }
}

void DragAndPlaceButton::OnPointerExit(PointerEventData& event) {
    Super::OnPointerExit(event);
    _IsOverButton = false;
    if (CancelButton) {
        CancelButton->OnPointerUp(event);
    }
}

void DragAndPlaceButton::OnPointerUp(PointerEventData& event) {
    Super::OnPointerUp(event);
    // Uses the verdict of the last followed frame; nothing is checked again on release.
    EndPlacing(_IsValid);
}

bool DragAndPlaceButton::CanBeginPlaceInternal() const {
    return !_IsPlacing && !DragAndPlaceMode::Instance()->IsInPlaceMode() && CanBeginPlace();
}

void DragAndPlaceButton::OnBeginDrag(PointerEventData&) {
    if (!CanBeginPlaceInternal()) {
        return;
    }
    _IsPlacing = true;
    // Must come first: the title and the effect below are read from the arguments that it fills.
    OnBeginPlacing(_Args);
    DragAndPlaceMode::Instance()->EnterPlaceMode(_Args.Title);
    PlayEffect(_PlacingVFX, _Args.PlacingVFX, _Args.PlacingVFXParameters);
}

void DragAndPlaceButton::EndPlacing(bool isValid) {
    // Clearing the flag first makes the end happen once. A release after a cancel, or a Cancel
    // from within one of the hooks, finds it false and does nothing.
    if (!std::exchange(_IsPlacing, false)) {
        return;
    }
    _PlacingVFX.Stop(isValid);
    _ValidVFX.Stop(isValid);
    _InvalidVFX.Stop(false);
    // A button may be destroyed after the place mode is gone. The mode is left before the hooks
    // run, since a consumable refuses to activate while it is on.
    if (DragAndPlaceMode::HasInstance()) {
        DragAndPlaceMode::Instance()->ExitPlaceMode();
    }

    if (isValid) {
        OnPlace();
    } else {
        OnPlaceCancel();
    }
}

void DragAndPlaceButton::WhenUpdated() {
    if (_IsPlacing && InputController::Instance()) {
        if (const auto input = InputController::CurrentInput(); input.InputIsTouched) {
            FollowFinger(input.ScreenPoint);
        } else {
            Cancel();
        }
    }
    if (CancelButton) {
        CancelButton->GetSceneObject().SetActive(_IsPlacing);
    }
}

void DragAndPlaceButton::HideCancelButton() const {
    if (CancelButton) {
        CancelButton->GetSceneObject().SetActive(false);
    }
}

void DragAndPlaceButton::FollowFinger(Vector2 screenPoint) {
    // At 160 dpi, an offset of 2 centimeters raises the point by 160 * 2 * 0.4 = 128 pixels, so
    // that the finger does not cover it.
    screenPoint.y += Screen::Dpi() * _Args.VerticalOffsetCentimeters * InchesPerCentimeter;
    const std::optional<Vector3> floorPoint = InputController::GetFloorPointFromScreenPoint(screenPoint);
    if (!floorPoint) {
        return;
    }

    const Vector3 point = UpdateClamp(*floorPoint);
    DragAndPlaceMode::Instance()->SetCameraLookAt(point);
    // Only the stored place snaps to the grid; the camera and the effects follow the unsnapped
    // point and so move smoothly.
    const Vector3 candidate =
        _Args.DontSnapToCell ? point : LevelInstance::Instance()->SnapToPlacementGrid(point, true);
    // Near the edge, for instance at 0.95 of the width, the previous place, its validity and the
    // markers stay as they were. Lifting the finger there uses that earlier place.
    if (IsAwayFromScreenEdge(*Camera::Main(), candidate)) {
        _PlacePos = candidate;
        _IsValid = IsPlaceValid() && !_IsOverButton;
        UpdateMarkers(point);
    }
}

// Each permission waives just its own check, so a cell that is both blocked and a goal needs two
// of them.
bool DragAndPlaceButton::IsPlaceValid() const {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    return (_Args.AllowBlockedCells || !level->IsBlocked(_PlacePos, LevelInstance::Layer::Default)) &&
           (_Args.AllowGoalCells || !level->IsGoal(_PlacePos, LevelInstance::Layer::Default)) &&
           (_Args.AllowBlockPlayerCells || !level->CheckInfoCell(_PlacePos, LevelInstance::InfoFlags::BlockPlayer));
}

void DragAndPlaceButton::UpdateMarkers(Vector3 point) {
    ShowMarker(_ValidVFX, _IsValid, _Args.ValidVFX, _Args.ValidVFXParameters);
    ShowMarker(_InvalidVFX, !_IsValid, _Args.InvalidVFX, _Args.InvalidVFXParameters);

    _PlacingVFX.SetPosition(point);
    _InvalidVFX.SetPosition(point);
    if (const Ref<Hero> hero = Hero::Player(); hero && _Args.AttachValidVFXToPlayer) {
        _ValidVFX.SetParent(hero->GetTransform());
        // Cancels out the hero's own scale: at a scale of 2 the marker gets 0.5 and keeps its size
        // in the world. The y axis stands for all three.
        _ValidVFX.SetLocalScale(Vector3::One / hero->GetTransform().LocalScale().y);
    } else {
        _ValidVFX.SetPosition(point);
    }
}

void DragAndPlaceButton::ShowMarker(EffectHandle& handle, bool show, const WeakAssetReference& effect,
                                    const EffectParameterCollection& parameters) const {
    if (!show) {
        handle.Stop(false);
    } else if (!handle) {
        // This is reached in each followed frame, so the effect is started only while the handle
        // holds none; otherwise it would restart constantly.
        PlayEffect(handle, effect, parameters);
    }
}

void DragAndPlaceButton::PlayEffect(EffectHandle& handle, const WeakAssetReference& effect,
                                    const EffectParameterCollection& parameters) const {
    // Stops the handle's earlier effect even when the new reference is empty, so nothing from the
    // last placing lingers.
    handle.Stop(true);
    if (!effect.IsNullOrEmpty()) {
        handle = EffectManager::CreateInstance(effect, _PlacePos, Quaternion::Identity);
        handle.Play(parameters);
    }
}

void DragAndPlaceButton::AwakeVisualCurve() {
    if (const auto curveTemplate = GlobalConfig::Instance()->ConsumableVisualThrowCurve.Load<SceneObject>()) {
        const Ref<SceneObject> curve = Instantiate(curveTemplate);
        _VisualCurve = curve->GetComponent<CurvedLineRenderer>();
        // Kept inactive until a placing shows it. If the template does not load, the curve stays
        // null and throws work without it.
        curve->SetActive(false);
    }
}

void DragAndPlaceButton::OnBeginPlacingVisualCurve(float curviness) {
    if (_VisualCurve && !_Args.DontShowCurve) {
        _VisualCurve->GetSceneObject().SetActive(true);
        _VisualCurve->Curviness = curviness;
    }
    if (const Ref<Hero> hero = Hero::Player()) {
        hero->StopMovement(std::nullopt, true);
        // The running skill is interrupted before the throw animation starts, so that the two do
        // not compete.
        hero->InterruptActiveSkill(ESkillInterruptFlags::AIAndInput, false);
        hero->ResetAutoTarget();
        StartThrowAnimation();
    }
}

void DragAndPlaceButton::StartThrowAnimation() {
    PlayThrowAnimation(GlobalHashStrings::Throw_InitiateHash, GlobalHashStrings::Throw_Aim_LoopHash);
}

void DragAndPlaceButton::PlayThrowAnimation(HashString init, HashString loop) {
    // Both are remembered so that IsHeroInThrowAnimation can recognize this throw later; only the
    // first is played here.
    ThrowInitAnimHash = init;
    ThrowLoopAnimHash = loop;
    Hero::Player()->PlayAnimation(AnimationArgs(init));
}

bool DragAndPlaceButton::IsHeroInThrowAnimation() const {
    const Ref<Hero> hero = Hero::Player();
    return hero && (hero->IsPlaying(ThrowLoopAnimHash) || hero->IsPlaying(ThrowInitAnimHash));
}

void DragAndPlaceButton::UpdateThrow() {
    if (!_IsPlacing) {
        return;
    }
    const Ref<Hero> hero = Hero::Player();
    if (!hero || hero->IsIncapacitated()) {
        Cancel();
        return;
    }

    if (_VisualCurve) {
        const Ref<GlobalConfig> config = GlobalConfig::Instance();
        const Ref<AttachmentPoint> hand = hero->FindAttachmentPoint(GlobalHashStrings::Tool_RightHash);
        _VisualCurve->Color = _IsValid ? config->ThrowCurveValid : config->ThrowCurveInvalid;
        // A hero without that attachment point throws from its own position.
        _VisualCurve->From = hand ? hand->Position() : hero->Position();
        _VisualCurve->To = _PlacePos;
    }
    hero->StopMovement(_PlacePos, false);
    hero->AnimationOverridenUntilFrame = Time::FrameCount() + AnimationHoldFrames;
}

void DragAndPlaceButton::DeactivateVisualCurve() const {
    if (_VisualCurve) {
        _VisualCurve->GetSceneObject().SetActive(false);
    }
}

} // namespace Vantreel
