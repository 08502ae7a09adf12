/*
 * Link-time fallbacks for the arrow's public calls and its creation hook: being weak, each gives
 * way to an ordinary definition of the same function. They touch neither static table, so a show
 * request is not remembered, and the two queries answer false and no arrow. The warning is
 * switched off because no body here reads the private movement and rest-position fields.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "tutorial/TutorialArrow.h"

#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

// Registers the same eight fields as TutorialArrow.cpp; the two lists must change together to
// describe the same authored data.
REFLECT(TutorialArrow, type) {
    type.FIELD(ArrowId)
        .FIELD(RegisterArrow)
        .FIELD(DefaultVisibility)
        .FIELD(BounceDistance)
        .FIELD(BounceTime)
        .FIELD(_LoopType)
        .FIELD(TweenTarget)
        .FIELD(HintText);
}

[[gnu::weak]] void TutorialArrow::ShowArrow(TutorialArrowId, Ref<LocalizeTextAsset>) {
    NotBuiltYet("TutorialArrow::ShowArrow");
}

[[gnu::weak]] void TutorialArrow::HideArrow(TutorialArrowId) {
    NotBuiltYet("TutorialArrow::HideArrow");
}

[[gnu::weak]] void TutorialArrow::HideAll(TutorialArrowId) {
    NotBuiltYet("TutorialArrow::HideAll");
}

[[gnu::weak]] auto TutorialArrow::IsVisible(TutorialArrowId) -> bool {
    NotBuiltYet("TutorialArrow::IsVisible");
    return {};
}

[[gnu::weak]] auto TutorialArrow::Registered(TutorialArrowId) -> Ref<TutorialArrow> {
    NotBuiltYet("TutorialArrow::Registered");
    return {};
}

[[gnu::weak]] void TutorialArrow::Register(TutorialArrowId) {
    NotBuiltYet("TutorialArrow::Register");
}

[[gnu::weak]] void TutorialArrow::SetAnchoredPosition(Vector2) {
    NotBuiltYet("TutorialArrow::SetAnchoredPosition");
}

[[gnu::weak]] void TutorialArrow::SetBounceDir(Vector2) {
    NotBuiltYet("TutorialArrow::SetBounceDir");
}

[[gnu::weak]] void TutorialArrow::WhenCreated() {
    NotBuiltYet("TutorialArrow::WhenCreated");
}

} // namespace Vantreel
