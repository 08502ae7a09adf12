/*
 * Runs a scenery bird as a state machine with four states: Idle, Escape, Wait and Jump.
 * WhenStarted finds the parts, stores the home spot and enters Idle; from then on each update goes
 * to the current state. Idle leads to Escape or to a Jump that returns to Idle, while Escape ends
 * in Wait, which hides the bird until it may reappear at home. All birds draw their timers, speeds
 * and turns from one shared seeded generator.
 */
#include "game/skills/effects/Seagull.h"

#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/signals/Signal.h"
#include "framework/util/TransformUtils.h"
#include "game/actors/hero/Hero.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/operations/ScaredSeagullEvent.h"
#include "game/session/GS_Action.h"
#include "game/session/GameMain.h"
#include "game/session/InputController.h"

namespace Vantreel {

namespace {

// This name is also played on the animator, so it has to match an animator state as well as the
// handler's.
constexpr std::string_view IdleState = "Idle";
constexpr std::string_view EscapeState = "Escape";
constexpr std::string_view WaitState = "Wait";
constexpr std::string_view JumpState = "Jump";

constexpr std::string_view BoneName = "Bip001 Pelvis";

/// A hero closer than the root of this, in metres, scares the bird.
constexpr float ScareDistanceSquared = 2.0f;
/// A tap this close, in metres as the screen shows them, scares it; one within the wider radius makes it hop.
constexpr float ScareTapRadius = 1.0f;
constexpr float HopTapRadius = 2.0f;
// Refilled on entering Idle and used up by taps in flight: 4, 3, 2, 1, and the fourth tap reaches
// 0.
constexpr int Lives = 4;
/// Above this height the flying bird hides.
constexpr float EscapeHeight = 30.0f;
/// How far beyond the screen's edges, as a share of it, the bird's spot still counts as seen.
constexpr float ViewportMargin = 0.05f;
/// Metres per second that a hop loses each second.
constexpr float JumpGravity = 50.0f;
constexpr float JumpTurn = 180.0f;
constexpr float RockDegrees = 30.0f;
/// A random normalised time is drawn in this many even steps.
constexpr int TimeSteps = 1000;

} // namespace

REFLECT(Seagull, type) {
    type.FIELD(AudioCue).FIELD(Effect).FIELD(DeathEffect);
}

void Seagull::WhenStarted() {
    _Animator = GetComponentInChildren<Animator>();
    _Renderer = GetComponentInChildren<SkinnedMeshRenderer>();
    _Bone = TransformUtils::FindChildRecursive(&GetTransform(), BoneName);
    // The states use all three without checking them, so the bird is disabled before any state is
    // added.
    if (!_Animator || !_Renderer || !_Bone) {
        SetEnabled(false);
        return;
    }
    // Must be stored before the bird first moves: hops land here, and Wait watches this spot and
    // returns the bird to it.
    _Origin = GetTransform().Position();
    _StateHandler.Add(std::string(IdleState), {this, &Seagull::EnterIdle}, nullptr, {this, &Seagull::UpdateIdle});
    _StateHandler.Add(std::string(EscapeState), {this, &Seagull::EnterEscape}, nullptr, {this, &Seagull::UpdateEscape});
    _StateHandler.Add(std::string(WaitState), {this, &Seagull::EnterWait}, {this, &Seagull::LeaveWait},
                      {this, &Seagull::UpdateWait});
    _StateHandler.Add(std::string(JumpState), {this, &Seagull::EnterJump}, nullptr, {this, &Seagull::UpdateJump});
    _StateHandler.Switch(IdleState);

    SoundManager::Preload(AudioCue);
    for (const WeakAssetReference* effect : {&Effect, &DeathEffect}) {
        if (!effect->IsNullOrEmpty()) {
            ContentManager::LoadAsync<SceneObject>(*effect);
        }
    }
}

void Seagull::WhenUpdated() {
    _StateHandler.Update();
}

void Seagull::EnterIdle() {
    _Health = Lives;
    _Renderer->CastsShadows = true;
    // A hop plays no animation of its own, so after one the idle clip may still be running and is
    // left alone. Otherwise it starts at a random point, a draw of 250 giving 0.25, so that birds
    // do not move in step.
    if (!_Animator->CurrentState(0).IsName(IdleState)) {
        _Animator->Play(IdleState, 0, static_cast<float>(_Random.Next(0, TimeSteps + 1)) / TimeSteps);
    }
    _EscapeTimer = static_cast<float>(_Random.Next(60, 180));
}

void Seagull::UpdateIdle() {
    // Leaving because the time is up fires no ScaredSeagullEvent; only the hero or a tap does
    // that.
    if (_StateHandler.ElapsedTime > _EscapeTimer) {
        _StateHandler.Switch(EscapeState);
        return;
    }
    if (GameMain::IsActive<GS_Action>()) {
        const Ref<Hero> hero = Hero::Player();
        if (hero && (hero->Position() - GetTransform().Position()).SqrMagnitude() < ScareDistanceSquared) {
            Scare();
            _StateHandler.Switch(EscapeState);
        }
        // During a fight only the hero's distance counts, and taps are not looked at.
        return;
    }
    if (!IsBuilding()) {
        return;
    }
    // The smaller radius has to be tested first, since a tap inside it also lies inside the hop
    // radius and would only cause a hop.
    if (IsTapped(ScareTapRadius)) {
        Scare();
        _StateHandler.Switch(EscapeState);
    } else if (IsTapped(HopTapRadius)) {
        _StateHandler.Switch(JumpState);
    }
}

void Seagull::EnterEscape() {
    _Animator->Play("Take_Off");
    _Renderer->CastsShadows = false;
    _Acceleration = 0.0f;
    _MoveSpeed = static_cast<float>(_Random.Next(7, 9));
    _RotateSpeed = static_cast<float>(_Random.Next(20, 40));
    if (_Random.Next(0, 2) == 0) {
        _RotateSpeed = -_RotateSpeed;
    }
    const Vector3 position = GetTransform().Position();
    if (!AudioCue.IsNullOrEmpty()) {
        SoundManager::Play(AudioCue, position);
    }
    if (!Effect.IsNullOrEmpty()) {
        EffectManager::PlayOneShot(Effect, position, Quaternion::Identity);
    }
}

void Seagull::UpdateEscape() {
    const float delta = Time::DeltaTime();
    const float time = Time::GameTime();
    // Rises by 1 per second up to 1, so the bird reaches full speed after one second.
    _Acceleration = std::min(1.0f, _Acceleration + delta);
    // A negative draw flies straight from the first update on.
    _RotateSpeed = std::max(0.0f, _RotateSpeed - delta);

    Transform& transform = GetTransform();
    // Half a second in, at a speed of 8 and a frame of 0.02 seconds, this is 0.5 * 0.02 * 8 = 0.08
    // metres.
    const float step = _Acceleration * delta * _MoveSpeed;
    // The climb swells and fades with game time and can pause, but it never turns into a descent.
    // The forward part keeps at least a quarter of the step, so the bird does not hang still.
    const Vector3 position =
        transform.Position() + Vector3::Up * std::abs(std::sin(time * 0.5f)) * step +
        transform.Forward() * std::max(0.25f, std::abs(std::sin(_RotateSpeed + time * 0.2f))) * step;
    transform.SetPosition(position);
    transform.Rotate(Vector3::Up, _RotateSpeed * delta, ESpace::Self);
    // Rocks by at most 30 degrees per second, changing sides with the sine. The factor 2 brings in
    // the full strength after half a second.
    const float roll =
        delta * std::sin(time + _StateHandler.ElapsedTime) * std::min(1.0f, 2.0f * _Acceleration) * RockDegrees;
    transform.Rotate(transform.Forward(), roll, ESpace::Self);

    if (IsBuilding() && IsTapped(HopTapRadius)) {
        const Vector3 bone = _Bone->Position();
        if (--_Health <= 0) {
            if (!DeathEffect.IsNullOrEmpty()) {
                EffectManager::PlayOneShot(DeathEffect, bone, Quaternion::Identity);
            }
            _StateHandler.Switch(WaitState);
            // Returning here skips the feathers and the height check, which could otherwise switch
            // to Wait a second time.
            return;
        }
        if (!Effect.IsNullOrEmpty()) {
            EffectManager::PlayOneShot(Effect, bone, Quaternion::Identity);
        }
    }
    if (position.y > EscapeHeight) {
        _StateHandler.Switch(WaitState);
    }
}

void Seagull::EnterWait() {
    _WaitTimer = static_cast<float>(_Random.Next(30, 60));
    _Renderer->SetEnabled(false);
    // Replaces the flight animation, so the next EnterIdle finds another state and starts the idle
    // clip anew.
    _Animator->Play("Empty");
}

void Seagull::UpdateWait() {
    // Both must hold: after the wait is over the bird stays hidden for as long as its spot is on
    // screen, so the player does not see it pop in.
    if (_StateHandler.ElapsedTime >= _WaitTimer && !IsOriginVisible()) {
        _StateHandler.Switch(IdleState);
    }
}

void Seagull::LeaveWait() {
    GetTransform().SetPosition(_Origin);
    _Renderer->SetEnabled(true);
}

void Seagull::EnterJump() {
    _JumpAccel = static_cast<float>(_Random.Next(5, 7));
    _JumpRotation = _Random.Next(0, 2) == 0 ? -JumpTurn : JumpTurn;
}

void Seagull::UpdateJump() {
    const float delta = Time::DeltaTime();
    // The speed turns negative on the way down. A start of 5 reaches the top after about 0.1
    // seconds, some 0.25 metres up, and lands after about 0.2 seconds, having turned roughly 36
    // degrees.
    _JumpAccel -= JumpGravity * delta;
    Transform& transform = GetTransform();
    transform.Translate(Vector3::Up * _JumpAccel * delta, ESpace::World);
    transform.Rotate(Vector3::Up, _JumpRotation * delta, ESpace::Self);
    // The test for falling matters at the start, when the bird is still at its home height: a
    // frame of zero length would otherwise end the hop at once.
    if (_JumpAccel < 0.0f && transform.Position().y <= _Origin.y) {
        // Removes the overshoot of the last frame, so repeated hops do not sink the bird.
        transform.SetPosition(_Origin);
        _StateHandler.Switch(IdleState);
    }
}

bool Seagull::IsTapped(float radius) const {
    const InputController::InputValues input = InputController::CurrentInput();
    const Ref<Camera> camera = Camera::Main();
    if (input.InputGesture != InputController::EInputGestures::Tap || !camera) {
        return false;
    }
    const Vector3 bone = _Bone->Position();
    const auto onScreen = [&camera](Vector3 point) {
        const Vector3 screen = camera->WorldToScreenPoint(point);
        return Vector2(screen.x, screen.y);
    };
    const Vector2 centre = onScreen(bone);
    // Projecting a second point turns metres into pixels at the bird's current distance. If the
    // rim lands 40 pixels from the centre, a tap 30 pixels away counts and one 50 away does not.
    const Vector2 rim = onScreen(bone + Vector3::Forward * radius);
    return Vector2::Distance(input.ScreenPoint, centre) <= Vector2::Distance(rim, centre);
}

bool Seagull::IsOriginVisible() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        // Without a camera nobody can see the spot, so the bird may return.
        return false;
    }
    // Depth is not looked at: a spot behind the camera counts as seen.
    const Vector3 point = camera->WorldToViewportPoint(_Origin);
    // Accepts -0.05 to 1.05 on both axes, so the bird does not reappear right at the edge of the
    // view.
    const auto within = [](float value) { return value >= -ViewportMargin && value <= 1.0f + ViewportMargin; };
    return within(point.x) && within(point.y);
}

bool Seagull::IsBuilding() {
    return GameMain::IsActive<GS_TrapPlacing>();
}

void Seagull::Scare() {
    Signal<>::Fire(ScaredSeagullEvent{});
}

} // namespace Vantreel
