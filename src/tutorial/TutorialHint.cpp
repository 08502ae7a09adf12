/*
 * Sets up one hint from a parameter set: which graphic shows, which object bounces and what text
 * appears. The movement itself belongs to the `TutorialArrow` on the same object, which `Init`
 * fills in and may then register. The activity states are built on first need, so `Init` also
 * works before `WhenCreated` has run.
 */
#include "tutorial/TutorialHint.h"

#include "engine/scene/SceneObject.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "tutorial/TutorialArrow.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIExtensions.h"

namespace Vantreel {

REFLECT(TutorialHint::Parameters, type) {
    type.FIELD(Dir)
        .FIELD(Element)
        .FIELD(ArrowId)
        .FIELD(BounceDistance)
        .FIELD(BounceTime)
        .FIELD(LoopType)
        .FIELD(HideText);
}

REFLECT(TutorialHint::HintEntry, type) {
    type.FIELD(ArrowId).FIELD(TextToShow);
}

REFLECT(TutorialHint, type) {
    type.FIELD(_Hand)
        .FIELD(_LeftArrow)
        .FIELD(_BottomArrow)
        .FIELD(_RightArrow)
        .FIELD(_TopArrow)
        .FIELD(_HintText)
        .FIELD(DirectionState)
        .FIELD(ElementState)
        .FIELD(ShowTextState);
}

void TutorialHint::WhenCreated() {
    InitActivities();
}

void TutorialHint::InitActivities() {
    // A state that is already built is kept, which lets both callers run this in either order.
    if (!_DirectionState) {
        _DirectionState = ActivityState<Direction>(DirectionState);
    }
    if (!_ElementState) {
        _ElementState = ActivityState<EElement>(ElementState);
    }
    if (!_ShowTextState) {
        _ShowTextState = ActivityState<ShowText>(ShowTextState);
    }
}

void TutorialHint::Init(const Parameters& parameters, Ref<LocalizeTextAsset> textToShow, bool registerArrow) {
    const Ref<TutorialArrow> arrow = GetComponent<TutorialArrow>();
    if (!arrow) {
        // Without an arrow component the whole hint is switched off and none of the parameters is
        // applied.
        GetSceneObject().SetActive(false);
        return;
    }
    InitActivities();
    arrow->ArrowId = parameters.ArrowId;
    arrow->BounceDistance = parameters.BounceDistance;
    arrow->BounceTime = parameters.BounceTime;
    arrow->SetLoopType(parameters.LoopType);

    _DirectionState.SetState(parameters.Dir);
    _ElementState.SetState(parameters.Element);
    _ShowTextState.SetState(parameters.HideText ? ShowText::Off : ShowText::On);

    // The hand moves whatever the direction; the direction picks the moving object only for the
    // arrow graphics.
    if (parameters.Element == EElement::Hand) {
        arrow->TweenTarget = _Hand;
    } else {
        switch (parameters.Dir) {
        case Direction::Top:
            arrow->TweenTarget = _TopArrow;
            break;
        case Direction::Left:
            arrow->TweenTarget = _LeftArrow;
            break;
        case Direction::Bottom:
            arrow->TweenTarget = _BottomArrow;
            break;
        case Direction::Right:
            arrow->TweenTarget = _RightArrow;
            break;
        }
    }
    arrow->HintText = _HintText;

    // Must follow the settings above: registering can show the arrow, and `StartMoving` then reads
    // its target, distance, time and loop type at once. An unregistered arrow keeps the id but is
    // not reached by showing or hiding through it.
    if (registerArrow) {
        arrow->Register(parameters.ArrowId);
    }
    // Needed in both cases, because `Register` shows the arrow without passing on a hint text.
    UIExtensions::SetText(_HintText, std::move(textToShow));
}

} // namespace Vantreel
