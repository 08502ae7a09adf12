#pragma once

#include "engine/animation/AnimatorId.h"
#include "framework/Vantreel.h"

namespace Engine {
class Animator;
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Vantreel {

/// An arrow at the screen's edge that first shows next to the hero, then flies to an event out of view and stays
/// pinned to the border, turned towards it, until its lifetime ends.
class NotificationArrow final : public SceneBehaviour {
    REFLECTED(NotificationArrow, SceneBehaviour);

public:
    ENUM(NotificationState, None, CenterAroundPlayer, FlyToTarget, VisibleOnScreen, LifetimeOver, Deactivated);

    Ref<Image> Icon;
    /// The part that turns; it carries a canvas group. At zero rotation it points to the bottom of the screen.
    Ref<RectTransform> ArrowTransform;
    /// Seconds next to the hero.
    int CenteredTime = 3;
    /// Seconds at the target or on the border after that.
    int TargetTime = 8;
    /// Ends once it stands over its target on screen.
    bool DisableNotificationAtTarget = false;
    /// Hides only the arrow graphic while it stands over its target on screen.
    bool DisableArrowAtTarget = false;
    /// Canvas units at which the flight has arrived.
    int TargetRadius = 10;
    /// Hundreds of canvas units per second of real time.
    int CenteredFlySpeed = 5;
    /// Metres from the hero, towards the target, of the first position.
    int OffsetToPlayer = 4;
    /// Metres above the target that the arrow heads for.
    float OffsetToTargetTop = 4.0f;
    /// Border margins, as percentages of the screen's height and width.
    int OffsetTopBottomPercent = 20;
    int OffsetLeftRightPercent = 10;

    /// Set by the controller before it activates the arrow.
    Ref<Transform> Target;
    bool IsFadeOut = false;

    NotificationState State() const { return _NotificationState; }
    int GetSize() const { return _Size; }

    void FadeIn(bool withScale);
    /// With `withDisable` the arrow deactivates itself a second of game time later.
    void FadeOut(bool withDisable);

    /// Canvas units of the point; zero behind the camera, and the point itself without a camera.
    static Vector2 WorldToNormalizedViewportPoint(Ref<Camera> camera, Vector3 point, const RectTransform& canvasRect);
    /// Where the line from `start` through `end` leaves the rectangle, on the side of `end`.
    static Vector2 GetIntersectionPoint(Vector2 start, Vector2 end, float minX, float maxX, float minY, float maxY);
    /// Degrees in (0, 360], counter-clockwise about `normal`.
    static float Angle360(Vector3 from, Vector3 to, Vector3 normal);

private:
    void WhenEnabled() override;
    void WhenUpdated() override;

    Vector2 CalculateAnchoredPosition();
    bool IsOnScreen(Vector2 position) const;
    bool IsAnimationPlaying(AnimatorId animation) const;
    void Disable();
    Routine DisableLater(float seconds);

    Ref<RectTransform> _NotificationTransform;
    bool _WillDie = false;
    /// Seconds of game time since the arrow was shown.
    float _Timer = 0.0f;
    Ref<CanvasGroup> _ArrowCanvasGroup;
    Ref<Canvas> _Canvas;
    Ref<RectTransform> _CanvasRect;
    Ref<Animator> _Animator;
    Ref<Camera> _CameraMainCached;
    Vector3 _SourcePos;
    /// The border rectangle in canvas units: left and right, bottom and top.
    Vector2 _MinLeftRight;
    Vector2 _MinTopBottom;
    int _Size = 0;
    Quaternion _InitialRotation;
    NotificationState _NotificationState = NotificationState::None;
    RoutineHandle _PendingDisable;
};

} // namespace Vantreel
