#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/PointerEvents.h"
#include "engine/ui/events/UIEvent.h"

namespace Engine {

/// Lets the player drag a large rectangle about behind a smaller one, in unscaled time. A `RectMask` hides the rest.
/// Its drag handlers may also be called by another component that passes its drags on.
class ScrollView : public UIBehaviour,
                   public IPossibleDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    REFLECTED(ScrollView, UIBehaviour);

public:
    /// A child of the viewport. While it is the smaller one, its pivot says which edge it keeps to.
    Ref<RectTransform> Content;
    /// The scroll view's own rectangle when none is given.
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    /// The content can be pulled past its ends, and springs back.
    bool Elastic = true;
    /// The content glides on when it is let go.
    bool Inertia = true;
    /// The share of its speed that gliding content keeps after a second.
    float DecelerationRate = 0.135f;
    /// Fired in the late update, with the normalised position, when the content has moved or changed its size.
    UIEvent<Vector2> OnValueChanged;

    /// 0 at the left and at the bottom, 1 at the right and at the top, and beyond that when pulled past an end.
    /// Content that fits reads 0 across and 1 down. Setting NaN changes nothing.
    Vector2 NormalizedPosition() const { return {PositionAlong(0), PositionAlong(1)}; }
    float HorizontalNormalizedPosition() const { return PositionAlong(0); }
    float VerticalNormalizedPosition() const { return PositionAlong(1); }
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float position) { SetPositionAlong(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetPositionAlong(1, position); }

    /// By how much the content is larger than the viewport.
    float HiddenLength(int axis) const { return RangeAlong(axis).Length; }

    /// Of the content, in canvas units a second.
    Vector2 Velocity() const { return _Velocity; }
    void SetVelocity(Vector2 velocity) { _Velocity = velocity; }
    void StopMovement() { _Velocity = {}; }
    bool IsDragging() const { return _IsDragging; }

    void OnPossibleDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    /// Along one axis, the anchored positions of the content between which it covers the viewport.
    struct Range {
        /// At normalised position 0; the content moves down from here.
        float Start = 0;
        float Length = 0;

        float Clamp(float position) const { return Math::Clamp(position, Start - Length, Start); }
    };

    void WhenLateUpdated() override;
    void WhenDisabled() override;

    RectTransform& View() const { return Viewport ? *Viewport : GetRectTransform(); }
    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    Range RangeAlong(int axis) const;
    float PositionAlong(int axis) const;
    void SetPositionAlong(int axis, float position);
    void MoveContent(int axis, float position) const;
    std::optional<Vector2> PointInView(const PointerEventData& event) const;
    void Glide(int axis, float seconds);
    void AnnounceChange();

    Vector2 _Velocity;
    bool _IsDragging = false;
    int _FingerId = 0;
    /// From the finger to where the content would be if nothing held it back.
    Vector2 _GripOffset;
    /// The content's anchored position and size at the previous late update.
    Rect _LastContent;
};

} // namespace Engine
