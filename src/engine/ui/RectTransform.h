#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/RectPlacement.h"

namespace Engine {

/// The transform of a UI object: a rectangle that is anchored in its parent's. The local position follows from the
/// anchored position and the other way round; a change of size also sets `HasChanged`. Axis 0 is x, axis 1 is y.
class RectTransform final : public Transform {
    REFLECTED(RectTransform, Transform);

public:
    /// In its own space, where the pivot is the origin. Inside a layout it is right once `Layout` has run.
    Rect GetRect() const { return _Rect; }
    Vector2 Size() const { return _Rect.Size(); }
    float Width() const { return _Rect.width; }
    float Height() const { return _Rect.height; }
    /// Gives the rectangle that length, whatever its anchors.
    void SetLength(int axis, float length);
    void SetSize(Vector2 size);

    const RectPlacement& GetPlacement() const { return _Placement; }
    void SetPlacement(const RectPlacement& placement);

    Vector2 AnchorMin() const { return _Placement.AnchorMin; }
    Vector2 AnchorMax() const { return _Placement.AnchorMax; }
    Vector2 Pivot() const { return _Placement.Pivot; }
    Vector2 AnchoredPosition() const { return _Placement.AnchoredPosition; }
    Vector2 SizeDelta() const { return _Placement.SizeDelta; }
    void SetAnchorMin(Vector2 anchor) { Change(&RectPlacement::AnchorMin, anchor); }
    void SetAnchorMax(Vector2 anchor) { Change(&RectPlacement::AnchorMax, anchor); }
    void SetPivot(Vector2 pivot) { Change(&RectPlacement::Pivot, pivot); }
    void SetAnchoredPosition(Vector2 position) { Change(&RectPlacement::AnchoredPosition, position); }
    void SetSizeDelta(Vector2 delta) { Change(&RectPlacement::SizeDelta, delta); }

    /// With the local z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);

private:
    friend class CanvasGroup;

    void WhenEnabled() override;
    void WhenStarted() override { _HasStarted = true; }
    void WhenDisabled() override;
    void WhenParentChanged() override;
    void WhenChildrenChanged() override;
    void LocalPositionWasSet() override;
    void ParentWasSet(EKeep keep) override;

    void Change(Vector2 RectPlacement::* member, Vector2 value);
    Rect ParentRect() const;
    void Refresh();

    RectPlacement _Placement;
    Rect _Rect = _Placement.RectIn({});
    bool _HasStarted = false;
};

/// The transform of a scene object or component as a rectangle; empty when it is a plain one.
template <class T>
Ref<RectTransform> RectTransformOf(const T& owner) {
    return ObjectCast<RectTransform>(&owner.GetTransform());
}

} // namespace Engine
