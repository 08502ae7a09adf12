/*
 * Registers small scene components for reflection and implements two of them: an overlay that
 * switches its own object on and off around a text, and one that repositions its rectangle on
 * creation.
 */
#include "app/SceneComponents.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace Vantreel {

REFLECT(ErrorOverlay, type) {
    type.FIELD(Text).HANDLER(Close);
}

void ErrorOverlay::Show(std::string text) {
    GetSceneObject().SetActive(true);
    Text->SetText(std::move(text));
}

void ErrorOverlay::Close() {
    GetSceneObject().SetActive(false);
}

REFLECT(StartApplication, type) {
    type.FIELD(_Mode);
}

REFLECT(ProfilerDataSaverComponent, type) {
    type.FIELD(Perform);
}

REFLECT(EditorOnly, type) {}

REFLECT(MoveObjectToOrigin, type) {
    type.Requires<RectTransform>();
}

void MoveObjectToOrigin::WhenCreated() {
    RectTransform& transform = *RectTransformOf(*this);
    const Rect rect = transform.GetRect();
    // With rect.x at -50, a width of 100 and an anchor minimum of 0.5, x becomes 50 - 50 = 0.
    transform.SetAnchoredPosition({-rect.x - transform.AnchorMin().x * rect.width, 0.0f});
}

} // namespace Vantreel
