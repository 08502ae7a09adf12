/*
 * Lets the player select a map object through an invisible world button and, when the bound object
 * is a horde, open its attack dialog. The button is made once and afterwards only shown or hidden:
 * off while the view is selected or disabled, on after it is enabled or deselected. A click goes
 * through the base view's DelayedSelect rather than selecting at once. The rest animates the
 * reward marker and the tutorial's tap hint.
 */
#include "ui/map/IslandMissionView.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/rendering/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SafeCoroutine.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandHorde.h"
#include "platform/telemetry/SessionTracker.h"
#include "tutorial/Tutorial.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/island/HordeInfoDialog.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/widgets/UINonStyledButton.h"

namespace Vantreel {

namespace {

/// Degrees per second of the spinning reward marker.
constexpr float RewardSpinSpeed = 100;
const Vector2 TapIndicatorOffset{-25, 25};
constexpr float TapIndicatorSeconds = 1;

bool SendsTutorialFunnel() {
    return Tutorial::IsTutorialActive() && GlobalFeatureToggleConfig::Instance()->SendTutorialIslandFunnelToSplunk;
}

} // namespace

REFLECT(IslandMissionView, type) {
    type.FIELD(InvisibleSelectionButtonPrefab).FIELD(RewardAnimation).FIELD(BillboardOffset);
}

Shared<IslandHorde> IslandMissionView::Horde() const {
    // Null for an unbound view as well as for another kind of object, so callers test the result.
    return std::dynamic_pointer_cast<IslandHorde>(_IslandObject);
}

std::string IslandMissionView::MissionName() const {
    const Shared<IslandHorde> horde = Horde();
    return horde ? horde->MissionName() : "<unknown>";
}

void IslandMissionView::WhenCreated() {
    Super::WhenCreated();
    if (InvisibleSelectionButtonPrefab.IsNullOrEmpty()) {
        return;
    }
    _Button = WorldWidgetCanvas::CreateWidget<UINonStyledButton>(InvisibleSelectionButtonPrefab, &GetTransform());
    if (_Button) {
        _Button->SetOnClickListener({this, &IslandMissionView::OnButtonClicked});
    }
}

void IslandMissionView::OnButtonClicked() {
    // A click that arrives once the object is inactive is dropped before the routine is started.
    if (GetSceneObject().ActiveInHierarchy()) {
        StartSafeCoroutine(this, DelayedSelect());
    }
}

void IslandMissionView::ShowButton(bool show) {
    if (_Button && _Button->GetSceneObject().ActiveSelf() != show) {
        _Button->GetSceneObject().SetActive(show);
    }
}

void IslandMissionView::WhenEnabled() {
    Super::WhenEnabled();
    ShowButton(true);
}

void IslandMissionView::WhenDisabled() {
    Super::WhenDisabled();
    // Must follow the base call: that one runs Deselected on a selected view, which shows the
    // button again.
    ShowButton(false);
}

void IslandMissionView::Selected() {
    Super::Selected();
    if (SendsTutorialFunnel()) {
        SessionTracker::TrackFunnel("TutorialIsland", "MissionSelected", {"Mission", MissionName()});
    }
    ShowButton(false);
}

void IslandMissionView::Deselected() {
    Super::Deselected();
    ShowButton(true);
}

void IslandMissionView::AttackHorde() {
    const Shared<IslandHorde> horde = Horde();
    if (!horde || horde->IsAttackedByOtherPlayer()) {
        return;
    }
    if (SendsTutorialFunnel()) {
        SessionTracker::TrackFunnel("TutorialIsland", "ShowMissionInfo", {"Mission", MissionName()});
    }
    HordeInfoDialog::Show(HordeInfoDialog::Model(horde));
}

void IslandMissionView::InstantlyWinAgainstHorde() {
    const Shared<IslandHorde> horde = Horde();
    if (!horde || horde->IsEventHorde || horde->IsAttackedByOtherPlayer()) {
        return;
    }
    Island::Client().CheatInstantlyWinAgainstHorde(horde->ObjectID);
    if (const Ref<IslandVisual> current = IslandVisual::Current()) {
        current->SetSelectedObject(nullptr);
    }
}

void IslandMissionView::AnimateReward(Ref<Transform> t, Vector3 offset) {
    if (!t || !t->GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    if (RewardAnimation == ERewardAnimation::Rotate) {
        t->Rotate(Vector3::Up, RewardSpinSpeed * Time::DeltaTime(), ESpace::World);
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    // Shifting in screen space keeps the marker the same number of pixels from its anchor at any
    // distance; only y changes, so the depth is kept.
    Vector3 screen = camera->WorldToScreenPoint(GetTransform().Position() + offset);
    screen.y += BillboardOffset;
    t->SetPosition(camera->ScreenToWorldPoint(screen));
    const Transform& eye = camera->GetTransform();
    // The marker looks at the point straight behind it in the camera's plane, not at the camera
    // itself. A marker 3 to the right of the view axis aims at a point 3 to the right of the eye,
    // so markers side by side stay parallel. Without a hit the rotation stays.
    const Plane cameraPlane(eye.Forward(), eye.Position());
    const Ray back(t->Position(), -eye.Forward());
    if (const std::optional<float> distance = cameraPlane.Raycast(back)) {
        t->LookAt(back.Origin + back.Direction * *distance, Vector3::Up);
    }
}

bool IslandMissionView::Tutorial_ShowTapIndicator() {
    // The hint is the button's first child and needs a RectTransform; otherwise nothing is
    // started.
    if (!_Button || _Button->GetTransform().ChildCount() == 0) {
        return false;
    }
    const Ref<RectTransform> indicator =
        _Button->GetTransform().GetChild(0).GetSceneObject().GetComponent<RectTransform>();
    if (!indicator) {
        return false;
    }
    indicator->GetSceneObject().SetActive(true);
    const Vector2 start = indicator->AnchoredPosition();
    // One loop goes out and back in two seconds and ends at its start, so the repeat shows no
    // jump.
    Tweens::Sequence()
        .Append(
            Tweens::MoveAnchored(indicator, start + TapIndicatorOffset, TapIndicatorSeconds).SetEase(EEase::InCubic))
        .Append(Tweens::MoveAnchored(indicator, start, TapIndicatorSeconds).SetEase(EEase::OutCubic))
        .SetLoops(Tween::Endless);
    return true;
}

} // namespace Vantreel
