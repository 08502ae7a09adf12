/*
 * Moves one arrow widget across the canvas, frame by frame, through a small state machine: beside
 * the hero, in flight, at the target, then fading away. Activation caches the camera, canvas and
 * border and restarts the machine, so the object can be shown again and again. Each update works
 * out a position, pulls it back inside the border and turns the graphic towards the target. Target
 * must be set before the first update, which otherwise switches the object off. The fade methods
 * share IsFadeOut and _WillDie with the state machine, and the end of the fade deactivates the
 * object.
 */
#include "ui/hud/NotificationArrow.h"

#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/EngineTypesExtenstions.h"
#include "game/actors/hero/Hero.h"
#include "game/level/LevelData.h"
#include "game/level/LevelInstance.h"
#include "game/session/GameMain.h"
#include "ui/menus/UIValueSetters.h"

namespace Vantreel {

namespace {

// These must match the state names in the animator. The scaled fade-in belongs to a new showing,
// the plain one to an arrow that returns after an overlap.
constexpr std::string_view FadeInState = "FadeIn";
constexpr std::string_view FadeInScaleState = "FadeInScale";
constexpr std::string_view FadeOutState = "FadeOut";
/// Canvas units from its target point within which an arrow next to the hero flies off at once.
constexpr float NearTargetDistance = 100.0f;
/// Canvas units per unit of `CenteredFlySpeed` and second.
constexpr float FlySpeedScale = 100.0f;
// Leaves the fade-out time to play before the object is switched off.
constexpr float DisableDelaySeconds = 1.0f;
constexpr float PercentScale = 0.01f;
/// At zero rotation the graphic points down, which is a quarter turn from the angle's zero.
constexpr float GraphicRotation = 90.0f;

bool IsPaused() {
    const Ref<GameMain> game = GameMain::Instance();
    return game && game->IsPaused();
}

Vector2 CanvasSize(const RectTransform& rect) {
    const Rect area = rect.GetRect();
    return {area.width, area.height};
}

} // namespace

// Target and IsFadeOut are public but not registered, being set anew at run time.
REFLECT(NotificationArrow, type) {
    type.FIELD(Icon)
        .FIELD(ArrowTransform)
        .FIELD(CenteredTime)
        .FIELD(TargetTime)
        .FIELD(DisableNotificationAtTarget)
        .FIELD(DisableArrowAtTarget)
        .FIELD(TargetRadius)
        .FIELD(CenteredFlySpeed)
        .FIELD(OffsetToPlayer)
        .FIELD(OffsetToTargetTop)
        .FIELD(OffsetTopBottomPercent)
        .FIELD(OffsetLeftRightPercent);
}

void NotificationArrow::WhenEnabled() {
    // Every showing starts afresh, also of an arrow that went because its target did.
    _PendingDisable.Stop();
    const Ref<Camera> main = Camera::Main();
    if (!main) {
        return;
    }
    _CameraMainCached = main;
    if (const Ref<Hero> hero = Hero::Player()) {
        _SourcePos = hero->Position();
    } else if (const Ref<LevelInstance> level = LevelInstance::Instance(); level && level->LvlData) {
        _SourcePos = level->LvlData->PlayerPosition;
    }
    // Takes only the camera's yaw, so that its right-hand direction stays level and the arrow's
    // angle is measured in the ground plane.
    _InitialRotation = Quaternion::AngleAxis(main->GetTransform().EulerAngles().y, Vector3::Up);

    _NotificationTransform = GetComponent<RectTransform>();
    _Animator = GetComponent<Animator>();
    _ArrowCanvasGroup = ArrowTransform ? ArrowTransform->GetComponent<CanvasGroup>() : nullptr;
    _Canvas = GetComponentInParent<Canvas>(EInactive::Include);
    _CanvasRect = _Canvas ? _Canvas->GetComponent<RectTransform>() : nullptr;
    _Size = _NotificationTransform ? static_cast<int>(_NotificationTransform->GetRect().width) : 0;

    const Vector2 canvas = _CanvasRect ? CanvasSize(*_CanvasRect) : Vector2();
    // The margins are worked out in pixels and used as canvas units.
    const auto marginX = static_cast<float>(static_cast<int>(
        static_cast<float>(Screen::Width()) * (static_cast<float>(OffsetLeftRightPercent) * PercentScale)));
    const auto marginY = static_cast<float>(static_cast<int>(
        static_cast<float>(Screen::Height()) * (static_cast<float>(OffsetTopBottomPercent) * PercentScale)));
    // In both pairs x is the lower bound and y the upper one, around an origin in the canvas
    // centre: a margin of 200 on a canvas 1920 wide gives -760 to 760.
    _MinLeftRight = {marginX - canvas.x / 2, canvas.x / 2 - marginX};
    _MinTopBottom = {marginY - canvas.y / 2, canvas.y / 2 - marginY};

    if (_ArrowCanvasGroup) {
        ZzzUICanvasGroup::SetAlpha(_ArrowCanvasGroup, 1.0f);
    }
    _WillDie = false;
    _Timer = 0.0f;
    // FadeIn does nothing unless the arrow counts as faded out and _WillDie is clear, so both
    // flags are set before the call.
    IsFadeOut = true;
    FadeIn(true);
    _NotificationState = NotificationState::CenterAroundPlayer;
}

void NotificationArrow::WhenUpdated() {
    // The flight runs on unscaled time, so this return is what halts it during a pause.
    if (IsPaused()) {
        return;
    }
    if (!_CameraMainCached || !_CameraMainCached->GetSceneObject().ActiveInHierarchy()) {
        _CameraMainCached = Camera::Main();
    }
    if (!_NotificationTransform || !Target || !_CanvasRect) {
        GetSceneObject().SetActive(false);
        return;
    }
    // Without a hero the last known position stays in use.
    if (const Ref<Hero> hero = Hero::Player()) {
        _SourcePos = hero->Position();
    }
    // Zero stands for "no position", as in a flight whose target is behind the camera; the arrow
    // then keeps its place.
    if (const Vector2 position = CalculateAnchoredPosition(); position != Vector2()) {
        _NotificationTransform->SetAnchoredPosition(position);
    }
    _Timer += Time::DeltaTime();
}

// The state chooses the position, and a change of state takes effect in the next frame. Target
// must not be null, which WhenUpdated checks first.
Vector2 NotificationArrow::CalculateAnchoredPosition() {
    const Vector3 targetPosition = Target->Position();
    const Vector3 direction = (targetPosition - _SourcePos).Normalized();
    const Vector2 target = WorldToNormalizedViewportPoint(
        _CameraMainCached, targetPosition + Vector3::Up * OffsetToTargetTop, *_CanvasRect);
    Vector2 position;
    bool aim = true;

    switch (_NotificationState) {
    case NotificationState::CenterAroundPlayer:
        if (_Canvas) {
            position = EngineTypesExtenstions::WorldToCanvas(
                *_Canvas, _SourcePos + direction * static_cast<float>(OffsetToPlayer), _CameraMainCached);
        }
        // A target close to the starting place cuts the wait short, whatever CenteredTime says.
        if (_Timer > static_cast<float>(CenteredTime) || Vector2::Distance(position, target) < NearTargetDistance) {
            _NotificationState = NotificationState::FlyToTarget;
        }
        break;
    case NotificationState::FlyToTarget:
        if (target != Vector2()) {
            const Vector2 current = _NotificationTransform->AnchoredPosition();
            // With a speed of 5 this is 500 canvas units a second, or about 8.3 in a frame of 1/60
            // second. For a target far outside the border the arrival test below stays false: the
            // clamp after the switch holds the arrow on the border, still in this state, until its
            // time runs out.
            position = current + (target - current).Normalized() * static_cast<float>(CenteredFlySpeed) *
                                     FlySpeedScale * Time::UnscaledDeltaTime();
            if (Vector2::Distance(position, target) < static_cast<float>(TargetRadius)) {
                _NotificationState = NotificationState::VisibleOnScreen;
            }
        }
        break;
    case NotificationState::VisibleOnScreen:
        position = target;
        if (IsOnScreen(target)) {
            if (DisableArrowAtTarget) {
                if (_ArrowCanvasGroup) {
                    ZzzUICanvasGroup::SetAlpha(_ArrowCanvasGroup, 0.0f);
                }
            } else if (ArrowTransform) {
                ArrowTransform->SetLocalRotation(Quaternion::Identity);
            }
            if (DisableNotificationAtTarget) {
                _NotificationState = NotificationState::LifetimeOver;
            }
            // Keeps the turn after the switch from overwriting the rotation set here.
            aim = false;
        } else if (DisableArrowAtTarget && _ArrowCanvasGroup) {
            // The target has left the bordered area, so the hidden graphic is needed again to show
            // the way.
            ZzzUICanvasGroup::SetAlpha(_ArrowCanvasGroup, 1.0f);
        }
        break;
    case NotificationState::LifetimeOver:
        position = target;
        // Also an arrow that the overlap test has faded goes now.
        if (!_WillDie) {
            FadeOut(true);
            // Set after the call, because FadeOut returns at once when it is set. From here on
            // fades are ignored until the next showing.
            _WillDie = true;
        }
        break;
    case NotificationState::None:
    case NotificationState::Deactivated:
        break;
    }

    if (!IsOnScreen(position)) {
        // Seen from the middle of the screen, which is the canvas origin.
        position = GetIntersectionPoint(Vector2(), position, _MinLeftRight.x, _MinLeftRight.y, _MinTopBottom.x,
                                        _MinTopBottom.y);
    }
    if (aim && ArrowTransform) {
        // A target straight to the camera's right gives 360 + 90, a quarter turn from down to
        // right; one straight ahead gives 90 + 90 = 180, which points up.
        const float angle = Angle360(direction, _InitialRotation * Vector3::Right, Vector3::Up) + GraphicRotation;
        ArrowTransform->SetLocalRotation(Quaternion::AngleAxis(angle, Vector3::Forward));
    }
    // Applies in any state, also in mid-flight: with 3 and 8 seconds the arrow ends after 11
    // seconds of game time.
    if (_Timer > static_cast<float>(TargetTime + CenteredTime)) {
        _NotificationState = NotificationState::LifetimeOver;
    }
    return position;
}

Vector2 NotificationArrow::WorldToNormalizedViewportPoint(Ref<Camera> camera, Vector3 point,
                                                          const RectTransform& canvasRect) {
    if (!camera) {
        return {point.x, point.y};
    }
    const Vector3 viewport = camera->WorldToViewportPoint(point);
    // A point behind the camera would project to a misleading place, so it yields the zero that
    // callers read as no position.
    if (viewport.z <= 0.0f) {
        return {};
    }
    const Vector2 size = CanvasSize(canvasRect);
    // Viewport coordinates run from 0 to 1 and the canvas origin is its centre: 0.75 on a width of
    // 1920 becomes 1440 - 960 = 480.
    return {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2};
}

bool NotificationArrow::IsOnScreen(Vector2 position) const {
    return position.x > _MinLeftRight.x && position.x < _MinLeftRight.y && position.y > _MinTopBottom.x &&
           position.y < _MinTopBottom.y;
}

Vector2 NotificationArrow::GetIntersectionPoint(Vector2 start, Vector2 end, float minX, float maxX, float minY,
                                                float maxY) {
    const Vector2 delta = end - start;
    // A vertical line has no slope to divide by; if both points coincide, that point is returned.
    if (delta.x == 0.0f) {
        if (delta.y > 0.0f) {
            return {start.x, maxY};
        }
        return delta.y < 0.0f ? Vector2(start.x, minY) : end;
    }
    const float slope = delta.y / delta.x;
    const float offset = start.y - start.x * slope;
    // Tries the top or bottom edge first. Within x ±760 and y ±300, a line from the origin to
    // (1000, 500) meets the top at (600, 300). One to (1000, 200) would meet it at x = 1500,
    // outside, so the side edge gives (760, 152).
    if (delta.y != 0.0f) {
        const float edgeY = delta.y > 0.0f ? maxY : minY;
        if (const float x = (edgeY - offset) / slope; x >= minX && x <= maxX) {
            return {x, edgeY};
        }
    }
    const float edgeX = delta.x > 0.0f ? maxX : minX;
    return {edgeX, slope * edgeX + offset};
}

float NotificationArrow::Angle360(Vector3 from, Vector3 to, Vector3 normal) {
    const float sign = Vector3::Dot(normal, Vector3::Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    const float angle = Vector3::Angle(from, to) * sign;
    // Equal directions give 360 rather than 0, and -90 becomes 270.
    return angle <= 0.0f ? angle + 360.0f : angle;
}

bool NotificationArrow::IsAnimationPlaying(AnimatorId animation) const {
    const AnimatorStateInfo current = _Animator->CurrentState(0);
    // A normalized time above 1 means that the state has played through once and no longer counts
    // as playing.
    if (current.IsName(animation) && current.NormalizedTime <= 1.0f) {
        return true;
    }
    return _Animator->IsInTransition(0) && _Animator->NextState(0).IsName(animation);
}

void NotificationArrow::FadeIn(bool withScale) {
    if (!_Animator || _WillDie || !IsFadeOut) {
        return;
    }
    if (!IsAnimationPlaying(FadeInScaleState) && !IsAnimationPlaying(FadeInState)) {
        _Animator->Play(withScale ? FadeInScaleState : FadeInState, 0);
    }
    IsFadeOut = false;
}

void NotificationArrow::FadeOut(bool withDisable) {
    if (!_Animator || _WillDie) {
        return;
    }
    // An arrow already faded by the overlap test skips the animation but still reaches the delayed
    // switch-off below.
    if (!IsFadeOut) {
        if (!IsAnimationPlaying(FadeOutState)) {
            _Animator->Play(FadeOutState, 0);
        }
        IsFadeOut = true;
    }
    // A repeated call does not restart the delay.
    if (withDisable && !_PendingDisable.IsRunning()) {
        _PendingDisable = StartRoutine(DisableLater(DisableDelaySeconds));
    }
}

Routine NotificationArrow::DisableLater(float seconds) {
    co_yield Seconds(seconds);
    Disable();
}

void NotificationArrow::Disable() {
    _NotificationState = NotificationState::Deactivated;
    GetSceneObject().SetActive(false);
}

} // namespace Vantreel
