/*
 * Both elements place themselves anew in each update, so they follow a target that moves or
 * changes its text, and stay where they are without one.
 */
#include "ui/hud/FollowElement.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace Vantreel {

REFLECT(FollowElement, type) {
    type.FIELD(Target).FIELD(LeftAlignment).FIELD(xOffset);
}

REFLECT(AlignToTextElement, type) {
    type.FIELD(Target).FIELD(xOffset);
}

void FollowElement::WhenUpdated() {
    if (!Target) {
        return;
    }
    if (LeftAlignment) {
        GetTransform().SetLocalPosition({Target->GetRect().XMin() + xOffset, 0.0f, 0.0f});
    } else {
        GetTransform().SetPosition(Target->Position());
    }
}

void AlignToTextElement::WhenUpdated() {
    if (!Target) {
        return;
    }
    const RectTransform& label = *Target->GetComponent<RectTransform>();
    const float textWidth = Target->TextBounds().width;
    // Half the text's width back from the label's centre: centre 100, width 60 and offset 5 give
    // 75.
    GetTransform().SetLocalPosition({label.GetRect().Center().x - textWidth / 2 + xOffset, 0.0f, 0.0f});
}

} // namespace Vantreel
