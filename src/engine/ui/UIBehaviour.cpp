/*
 * Gives UI components their object's transform as a RectTransform and reports layout changes
 * through it, so MarkLayoutDirty also throws on an object with a plain transform.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/layout/Layout.h"

namespace Engine {

REFLECT(UIBehaviour, type) {}

RectTransform& UIBehaviour::GetRectTransform() const {
    auto* const rect = ObjectCast<RectTransform>(&GetTransform());
    if (!rect) {
        throw InvalidCastError(ToString() + " is on an object without a RectTransform");
    }
    return *rect;
}

void UIBehaviour::MarkLayoutDirty() const {
    Layout::MarkDirty(GetRectTransform());
}

} // namespace Engine
