/*
 * Keeps a fill image over a trap in step with the recharge of one skill. Init takes the trap and
 * the skill and looks up the anchor once; from then on each update moves the widget, sets the fill
 * and hides the group at full charge.
 */
#include "ui/hud/TrapRechargeWidget.h"

#include "app/config/GlobalHashStrings.h"
#include "framework/effects/AttachmentPoint.h"
#include "game/building/Trap.h"
#include "game/skills/Skill.h"
#include "ui/hud/WorldWidget.h"
#include "ui/menus/UIValueSetters.h"

namespace Vantreel {

namespace {

/// World units above a trap that has no trigger button.
constexpr float HeightWithoutButton = 3.0f;
/// Seconds; a shorter recharge counts as this one.
constexpr float ShortestRecharge = 0.001f;

} // namespace

REFLECT(TrapRechargeWidget, type) {
    type.FIELD(FillImage).FIELD(CanvasGroup);
}

void TrapRechargeWidget::WhenCreated() {
    _WorldToScreen = GetComponent<WorldWidget>();
}

void TrapRechargeWidget::Init(Ref<Trap> trap, Shared<Skill> skill) {
    _Trap = trap;
    _Skill = std::move(skill);
    GetTransform().SetLocalPosition(Vector3::Zero);
    GetTransform().SetLocalRotation(Quaternion::Identity);
    // Stays null if the trap has no such point, and Anchor then uses the fixed height.
    _AttachmentPoint = _Trap ? _Trap->FindAttachmentPoint(GlobalHashStrings::TriggerButtonHash) : nullptr;
    FillImage->SetFillAmount(0.0f);
}

Vector3 TrapRechargeWidget::Anchor() const {
    if (_AttachmentPoint) {
        return _AttachmentPoint->GetTransform().Position();
    }
    return _Trap->Position() + Vector3::Up * HeightWithoutButton;
}

void TrapRechargeWidget::WhenUpdated() {
    if (!_Trap || !_Skill) {
        return;
    }
    _WorldToScreen->SetWorldPos(Anchor());
    // With 2 of 8 seconds left this is 1 - 2 / 8 = 0.75. The lower bound keeps a zero duration
    // from dividing by zero.
    const float progress = 1.0f - _Skill->RechargeTimeLeft() / std::max(_Skill->RechargeDuration(), ShortestRecharge);
    ZzzUIImage::SetFillAmount(FillImage, progress);
    ZzzUICanvasGroup::SetAlpha(CanvasGroup, progress < 1.0f ? 1.0f : 0.0f);
}

void TrapRechargeWidget::WhenDestroyed() {
    // The exchange empties the member first, so it is already null while OnDestroy runs.
    Skill::ActorInterface::OnDestroy(std::exchange(_Skill, nullptr));
}

} // namespace Vantreel
