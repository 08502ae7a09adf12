/*
 * Keeps the local position and the rectangle in step with the placement and the parent's
 * rectangle. Setters write to _Placement and call Refresh, which derives both values and passes a
 * changed rectangle down to the children. In the other direction, LocalPositionWasSet works the
 * anchored position back from the local one.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

REFLECT(RectTransform, type) {
    type.Field("Rect", &Self::_Placement)
        .Shorthand("$value", &Self::SetPlacement)
        .Shorthand("AnchoredPosition", &Self::SetAnchoredPosition)
        .Shorthand("SizeDelta", &Self::SetSizeDelta)
        .AfterLoad(&Self::Refresh);
}

// Solves the size formula of RectPlacement::RectIn for the delta. In a parent 400 wide with
// anchors 0 and 1, a length of 300 needs a delta of -100; with equal anchors the delta is the
// length itself.
void RectTransform::SetLength(int axis, float length) {
    Vector2 delta = SizeDelta();
    delta[axis] = length - ParentRect().Size()[axis] * (AnchorMax() - AnchorMin())[axis];
    SetSizeDelta(delta);
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - Vector2::Scale(ParentRect().Size(), AnchorMax() - AnchorMin()));
}

void RectTransform::SetPlacement(const RectPlacement& placement) {
    _Placement = placement;
    Refresh();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    return {AnchoredPosition().x, AnchoredPosition().y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    // The z goes first because Refresh only carries over the current z, and stores nothing when x
    // and y are unchanged.
    StoreLocalPosition({LocalPosition().x, LocalPosition().y, position.z});
    SetAnchoredPosition(position.XY());
}

void RectTransform::WhenEnabled() {
    Refresh();
    Layout::MarkDirty(*this);
}

void RectTransform::WhenDisabled() {
    Layout::MarkDirty(*this);
}

void RectTransform::WhenParentChanged() {
    CanvasGroup::NotifyComponentsOf(GetSceneObject());
}

void RectTransform::WhenChildrenChanged() {
    Layout::MarkDirty(*this);
}

// The inverse of the sum in Refresh: with the anchor point at (200, 100), a local position of
// (250, 100) gives an anchored position of (50, 0).
void RectTransform::LocalPositionWasSet() {
    _Placement.AnchoredPosition = LocalPosition().XY() - _Placement.AnchorPointIn(ParentRect());
}

void RectTransform::ParentWasSet(EKeep keep) {
    if (keep == EKeep::World) {
        // Must come before Refresh, which would otherwise overwrite the local position with one
        // derived from the old anchored position. In the other case the anchored position is kept
        // and the local one follows the new parent.
        LocalPositionWasSet();
    }
    Refresh();
}

void RectTransform::Change(Vector2 RectPlacement::* member, Vector2 value) {
    _Placement.*member = value;
    Refresh();
}

Rect RectTransform::ParentRect() const {
    const auto* parent = ObjectCast<RectTransform>(Parent().Get());
    return parent ? parent->_Rect : Rect();
}

void RectTransform::Refresh() {
    const Rect parent = ParentRect();
    const Vector2 position = _Placement.AnchorPointIn(parent) + _Placement.AnchoredPosition;
    if (!position.Equals(LocalPosition().XY())) {
        StoreLocalPosition({position.x, position.y, LocalPosition().z});
    }

    const Rect rect = _Placement.RectIn(parent);
    // Stores the new rectangle before the children refresh, as they read it through ParentRect.
    // When it is unchanged the recursion stops here: children depend on this rectangle, not on the
    // position.
    if (std::exchange(_Rect, rect) == rect) {
        return;
    }
    MarkMoved();
    Layout::MarkDirty(*this);
    for (Transform* child : ChildrenInPlace()) {
        if (auto* childRect = ObjectCast<RectTransform>(child)) {
            childRect->Refresh();
        }
    }
}

} // namespace Engine
