/*
 * Fills two kinds of list element for the camp levels from their models: a level button and a card
 * with picture and text. The button takes its look, number and clickability at once, while a
 * change of size may run on as a tween. The card is made transparent by SetModel and brought back
 * by WhenUpdated, frame by frame.
 */
#include "ui/shop/cards/CampLevelElement.h"

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"

namespace Vantreel {

REFLECT(CampLevelElement, type) {
    type.FIELD(ProgressActivityState).FIELD(Buttons);
}

REFLECT(CampLevelContentElement, type) {
    type.FIELD(Title).FIELD(Desc).FIELD(Img).FIELD(CanvasGr).HANDLER(OnClick);
}

namespace {

/// Scales closer than this to their target are left alone.
constexpr float ScaleTolerance = 0.01f;

} // namespace

void CampLevelElement::WhenCreated() {
    Super::WhenCreated();
    Init();
}

void CampLevelElement::Init() {
    // WhenCreated and SetModel both come through here; whichever is first builds the state, so a
    // model that arrives early still has one to set.
    if (!_ProgressState) {
        _ProgressState = ActivityState<ProgressState>(ProgressActivityState);
    }
}

void CampLevelElement::SetModel(const Model& model) {
    Init();
    _Model = model;
    _ProgressState.SetState(model.State);
    for (const Ref<UIButton>& button : Buttons) {
        if (button) {
            button->SetTitle(ToText(model.Level));
        }
    }
    const float target = model.Selected ? SelectedScale : 1.0f;
    Transform& transform = GetTransform();
    const Vector3 scale = transform.LocalScale();
    const float distance =
        std::max({std::abs(scale.x - target), std::abs(scale.y - target), std::abs(scale.z - target)});
    if (distance > ScaleTolerance) {
        if (model.Selectable) {
            Tweens::Scale(&transform, target, ScaleSeconds).SetUnscaled();
        } else {
            // A tween left from an earlier model would go on overwriting the size set here.
            Tweens::KillOf(&transform);
            transform.SetLocalScale(Vector3(target, target, target));
        }
    }
    for (const Ref<UIButton>& button : Buttons) {
        if (button) {
            button->SetInteractable(model.Selectable);
        }
    }
}

void CampLevelContentElement::SetModel(const Model& model) {
    if (Title) {
        Title->SetText(model.Title);
    }
    if (Desc) {
        Desc->SetText(model.Desc);
    }
    if (Img) {
        Img->SetSprite(model.Image);
    }
    if (CanvasGr) {
        CanvasGr->SetAlpha(0.0f);
    }
}

void CampLevelContentElement::WhenUpdated() {
    if (CanvasGr && CanvasGr->Alpha() < 1.0f) {
        // A frame of 0.1 seconds adds 0.2; the cap keeps the last step from passing 1.
        CanvasGr->SetAlpha(std::min(1.0f, CanvasGr->Alpha() + FadeInSpeed * Time::DeltaTime()));
    }
}

} // namespace Vantreel
