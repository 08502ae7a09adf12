/*
 * Slides an agent from where it stands to an end point, then plays out a collision or a knockdown,
 * or simply stops. `TryStart` rolls the numbers, builds the path and refuses an unusable push
 * before the agent is changed. After that, `Update` drives a state machine: moving sweeps the step
 * for touched and blocking actors and leads to the collision clip, to the knockdown loop and
 * standing up, or straight to the finish. Both ways out, finishing and interruption, clear the
 * agent's knocked-down flag.
 */
#include "game/operations/Push.h"

#include "app/config/GlobalConfig.h"
#include "framework/core/Globals.h"
#include "framework/math/CollisionMath.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/Agent.h"
#include "game/skills/SkillUtils.h"
#include "game/skills/VerticalProgression.h"

namespace Vantreel {

namespace {

// Metres. `Start` refuses a path that is not longer than this, which also covers an end point
// equal to the start.
constexpr float MinPathLength = 0.05f;
// Compared with the horizontal direction before it is normalized, so that a near-zero vector is
// not blown up into an arbitrary heading.
constexpr float MinDirectionLength = 0.001f;
/// A smaller `MaxDistance` is no limit.
constexpr float MinMaxDistance = 0.01f;
/// Seconds. A push outside these is refused rather than stretched.
constexpr float MinPlausibleDuration = 0.001f;
constexpr float MaxPlausibleDuration = 99.0f;
/// Per second.
constexpr float TurnRate = 4.0f;
/// The share of the slide's time after which the agent counts as down.
constexpr float KnockedDownFrom = 0.5f;
constexpr float CollisionCrossfadeSeconds = 0.3f;

/// These pushes also follow their goal as it moves.
bool IsTowards(ESkillDirection direction) {
    return direction == ESkillDirection::ToAimPos || direction == ESkillDirection::ToActor;
}

/// The point from which `MaxDistance` is measured.
std::optional<Vector3> FindCenter(const PushConfig& config, const OperationContext& context) {
    // An empty result, as for an actor that the context lacks, makes `ApplyMaxDistance` leave the
    // end point alone.
    switch (config.Direction) {
    case ESkillDirection::ToAimPos:
    case ESkillDirection::AwayFromAimPos:
        return context.SkillAimPosition;
    case ESkillDirection::ToActor:
    case ESkillDirection::AwayFromActor:
    case ESkillDirection::ActorFacingDirection:
        if (const Ref<Actor> actor = context.Get(config.Actor)) {
            return actor->Position();
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

// The animator is checked first because `Start` reads the length of the stand-up clip from it.
Shared<Push> Push::TryStart(Agent& agent, const PushConfig& config, const OperationContext& opContext) {
    if (!agent.GetAnimatorWrapper()) {
        return nullptr;
    }
    const Shared<Push> push = MakeShared<Push>(Push(agent, config, opContext));
    return push->Start() ? push : nullptr;
}

// Any knockdown immunity above 0 turns a knockdown into a standing push, and the rest of the class
// goes by `_IsKnockdown` rather than the config. The context must have a target, since its radius
// is the fallback for touching; blocking is tested with the agent's own radius.
Push::Push(Agent& agent, const PushConfig& config, const OperationContext& opContext)
    : _Context(opContext),
      _Agent(agent),
      _Config(config),
      _IsKnockdown(config.Knockdown && agent.GetBuffedValue(EBuffableValue::KnockdownImmumity) <= 0.0f),
      _Penetration(config.Penetration.RandomInt(opContext.BoostLevel()), config.PenetrationIgnoreFilter.Compile()),
      _TouchSweeper(config.TouchRadiusOverride > 0.0f ? config.TouchRadiusOverride : opContext.Target()->Radius(),
                    false),
      _BlockSweeper(agent.Radius(), config.LevelIsBlocking),
      _StartPos(agent.Position()) {}

// A slide of 0.2 s becomes 0.5 s when standing and 1 s with a knockdown; one of 3 s becomes 2.1 s
// or 2.5 s.
float Push::ClampDuration(float duration, bool isKnockdown) {
    return isKnockdown
               ? Math::Clamp(duration, KnockdownPushAnimations::MinDuration, KnockdownPushAnimations::MaxDuration)
               : Math::Clamp(duration, StandingPushAnimations::MinDuration, StandingPushAnimations::MaxDuration);
}

// Everything that can refuse the push comes before the first change to the agent. With a distance
// of 5, a resistance of 0.4 and a speed of 5, the path is 3 m and takes 0.6 s; a standing push
// keeps that time, while a knockdown stretches it to 1 s and so slides more slowly.
bool Push::Start() {
    const int boostLevel = _Context.BoostLevel();
    const float resistance = _Agent->GetBuffedValue(EBuffableValue::PushResistance);
    const float standupLength = _Agent->GetAnimatorWrapper()->GetClipLength(KnockdownPushAnimations::StandupAnimation);
    // A resistance of 1 or more leaves no distance, and the push is then refused for its length.
    // The floor at 0 keeps a higher resistance from pulling the agent the other way.
    _DesiredDistance = VerticalProgressionExtensions::GetProgression(_Config->Distance, _Context.UsedSkill) *
                       std::max(0.0f, 1.0f - resistance);
    const float maxDistance = _Config->MaxDistance.Random(boostLevel);
    // The configured time includes standing up, so the clip's length is taken off: 3 s with a clip
    // of 1.2 s leaves 1.8 s of lying. A clip longer than the whole leaves 0, and the loop then
    // ends at its first update.
    _KnockdownDuration = std::max(0.0f, _Config->KnockdownDuration.Random(boostLevel) - standupLength);
    const float speed = _Config->Speed.Random(boostLevel);

    if (_Agent->Config()->PushImmumity || !CreatePath(maxDistance)) {
        return false;
    }
    const float length = GetDirection().Magnitude();
    // A speed of 0 gives an infinite duration, which the upper bound below refuses.
    const float duration = length / speed;
    const bool isPlausible =
        length > MinPathLength && duration >= MinPlausibleDuration && duration <= MaxPlausibleDuration;
    if (!isPlausible) {
        return false;
    }

    // Clamped after the plausibility test, which has to see the real duration; a clamped one would
    // always pass. `PlayPushAnimation` needs the clamped value.
    _MovingDuration = ClampDuration(duration, _IsKnockdown);
    _Agent->AnimationOverridenUntilFrame = Time::FrameCount() + 1;
    PlayPushAnimation();
    // The instant looks turn the agent once, here; the eased ones are turned a little in every
    // moving update. The path is longer than `MinPathLength` by now, so there is a direction to
    // look along.
    if (_Config->LookDirection == ELookDiration::ForwardInstant) {
        _Agent->SetRotation(Quaternion::LookRotation(GetDirection()));
    } else if (_Config->LookDirection == ELookDiration::BackwardInstant) {
        _Agent->SetRotation(Quaternion::LookRotation(-GetDirection()));
    }
    return true;
}

/// Sets the end point; false when there is no direction.
bool Push::CreatePath(float maxDistance) {
    // `Start` calls this once, and `UpdateMoving` again in each update of a push that follows its
    // goal. The start point stays fixed; only the end moves. Height is dropped, so the agent is
    // pushed along the ground plane.
    const Vector3 direction = SkillUtils::CalculateDirection(_StartPos, _Agent->GetTransform().Forward(),
                                                             _Config->Direction, _Config->Actor, _Context)
                                  .value_or(Vector3::Zero)
                                  .WithY(0.0f);
    if (direction.Magnitude() < MinDirectionLength) {
        _EndPos = _StartPos;
        return false;
    }

    Vector3 end = _StartPos + ApplyDirectionOffset(direction.Normalized()) * _DesiredDistance;
    // The touch radius goes into the clamp, so the stopping point takes the size of the sweep into
    // account.
    if (!_Config->Overshoot) {
        end =
            SkillUtils::ClampToAim(_StartPos, end, _Config->Direction, _Config->Actor, _Context, _TouchSweeper.Radius);
    }
    _EndPos = ApplyMaxDistance(end, maxDistance);
    return true;
}

// The random offset is rolled once per push: pushes whose path is rebuilt while they move have
// another direction and return at once.
Vector3 Push::ApplyDirectionOffset(Vector3 direction) const {
    if (_Config->Direction != ESkillDirection::ActorFacingDirection) {
        return direction;
    }
    Range offset = _Config->DirectionOffset.GetRange(_Context.BoostLevel());
    const Ref<Actor> pusher = _Context.LastSelf();
    if (_Config->MirrorOffsetOverLastSelf && _Config->Actor == EContextActor::LastSelf && pusher) {
        // Undoing the pusher's rotation gives the agent's place in the pusher's own axes, where a
        // negative x is its left. An agent there gets 30 degrees to the left where one on the
        // right gets 30 to the right.
        const Vector3 local = Quaternion::Inverse(pusher->Rotation()) * (_Agent->Position() - pusher->Position());
        if (local.x < 0.0f) {
            offset = -1.0f * offset;
        }
    }
    return Quaternion::AngleAxis(offset.Random(), Vector3::Up) * direction;
}

/// A push towards the centre ends where it enters the sphere around it, any other where it leaves that.
Vector3 Push::ApplyMaxDistance(Vector3 end, float maxDistance) const {
    const std::optional<Vector3> center = FindCenter(*_Config, _Context);
    if (maxDistance < MinMaxDistance || !center) {
        return end;
    }
    // For a push towards the centre, beyond means inside the sphere; for any other it means
    // outside. With a limit of 3 m, an agent pushed away from 1 m to 6 m is within the limit at
    // its start and beyond it at its end, so the path is cut at 3 m.
    const auto isBeyondLimit = [&](Vector3 point) {
        return CollisionMath::IsPointInsideSphere(point, *center, maxDistance) == IsTowards(_Config->Direction);
    };
    // Already beyond the limit: the path gets no length, and `Start` refuses the push.
    if (isBeyondLimit(_StartPos)) {
        return _StartPos;
    }
    if (!isBeyondLimit(end)) {
        return end;
    }
    const auto crossing = CollisionMath::IntersectLineSegSphere(_StartPos, end, *center, maxDistance);
    return crossing ? crossing->Point1 : end;
}

// The clip is given the length of the slide so that both end together. A standing slide of 1 s is
// above 0.98 and takes the medium clip; a knockdown of exactly 1.7 s still takes the medium one.
void Push::PlayPushAnimation() {
    using Knockdown = KnockdownPushAnimations;
    using Standing = StandingPushAnimations;

    AnimationArgs args;
    args.Length = _MovingDuration;
    if (_IsKnockdown) {
        args.Name = args.Length > Knockdown::MaxMediumDuration ? Knockdown::LongAnimation : Knockdown::MediumAnimation;
    } else {
        args.Name = args.Length > Standing::MaxShortDuration ? Standing::MediumAnimation : Standing::ShortAnimation;
    }
    _Agent->PlayAnimation(args);
}

// The lying ends by time, but standing up and the collision end when their clip no longer plays.
// The loop itself never finishes the push; it has to pass through `Standup`.
bool Push::Update() {
    bool finished = false;
    switch (_State) {
    case EState::Moving:
        finished = UpdateMoving();
        break;
    case EState::KnockdownLoop:
        _KnockdownTime += Time::DeltaTime();
        if (_KnockdownTime >= _KnockdownDuration) {
            Standup();
        }
        break;
    case EState::StandingUp:
        finished = !_Agent->IsPlaying(KnockdownPushAnimations::StandupAnimation);
        break;
    case EState::CollisionAnimation:
        finished = !_Agent->IsPlaying(PushCollisionAnimation);
        break;
    }
    if (finished) {
        _Agent->SetIsKnockedDown(false);
    }
    return finished;
}

bool Push::UpdateMoving() {
    // The path is refreshed before the turn and the step, which both read the end point.
    if (IsTowards(_Config->Direction)) {
        CreatePath(0.0f);
    }
    UpdateEasedRotation();

    _MovingTime += Time::DeltaTime();
    const float time = _MovingTime / _MovingDuration;
    const bool isAtEnd = time >= 1.0f;
    // In a slide of 2 s the flag is set once more than 1 s has passed, while the agent is still
    // moving.
    if (_IsKnockdown && time > KnockedDownFrom) {
        _Agent->SetIsKnockedDown(true);
    }
    // The last step is set to 1 outright, so the slide reaches its end point whatever the curve
    // gives there.
    const float progress = isAtEnd ? 1.0f : Globals<GlobalConfig>::Instance()->PushAnimationProgress.Evaluate(time);
    const Vector3 from = _Agent->Position();
    // Interpolated from the fixed start rather than added to the current position, so uneven frame
    // times do not add up to an error.
    const Vector3 to = Vector3::Lerp(_StartPos, _EndPos, progress);

    // Touches are handled first. If they use up the penetration, the collision or the end below
    // still happens, but `Send` no longer passes on its list.
    bool finished = TouchActors(from, to);
    // A block wins over the end of the path: when both fall in one update, `OnBlocked` is sent and
    // `OnReachedEnd` is not.
    if (_BlockSweeper.Cast(from, to, *_Config->BlockFilter.Compile())) {
        Collide();
    } else if (isAtEnd) {
        ReachEnd();
        // A standing push is done here, while a knockdown goes on into its loop.
        finished = finished || !_IsKnockdown;
    }
    if (!finished) {
        _Agent->SetPosition(to);
    }
    return finished;
}

void Push::UpdateEasedRotation() {
    const ELookDiration look = _Config->LookDirection;
    if (look != ELookDiration::ForwardEased && look != ELookDiration::BackwardEased) {
        return;
    }
    const Vector3 goal = look == ELookDiration::ForwardEased ? GetDirection() : -GetDirection();
    // Covers a share of the remaining turn: at 0.05 s a frame, one fifth of it. The turn is
    // therefore quick at first and slows down near the goal.
    const Vector3 forward = Vector3::Lerp(_Agent->GetTransform().Forward(), goal, TurnRate * Time::DeltaTime());
    _Agent->SetRotation(Quaternion::LookRotation(forward));
}

bool Push::TouchActors(Vector3 from, Vector3 to) {
    _TouchSweeper.Cast(from, to, *_Config->TouchFilter.Compile());
    for (const Ref<Actor>& actor : _TouchSweeper.DetectingActors) {
        // The sweep starts at the agent itself, which must not use up its own penetration.
        if (actor == _Agent) {
            continue;
        }
        // Sent before the penetration is tested, so the actor that stops the push is still
        // touched.
        Send(_Config->OnTouch, _Context.SetTarget(actor));
        if (!_Penetration.TryPenetrate(actor, _Context)) {
            _OperationsSpent = true;
            return true;
        }
    }
    return false;
}

// A knocked-down flag set during the slide stays until the collision clip is over, when `Update`
// clears it.
void Push::Collide() {
    Send(_Config->OnBlocked, _Context);
    _State = EState::CollisionAnimation;
    AnimationArgs args(PushCollisionAnimation);
    args.CrossfadeLength = CollisionCrossfadeSeconds;
    _Agent->PlayAnimation(args);
}

// A standing push changes no state here; `UpdateMoving` reports it as finished.
void Push::ReachEnd() {
    Send(_Config->OnReachedEnd, _Context);
    if (_IsKnockdown) {
        _State = EState::KnockdownLoop;
        _Agent->SetIsKnockedDown(true);
        _Agent->PlayAnimation(AnimationArgs(KnockdownPushAnimations::KnockdownLoopAnimation));
    }
}

void Push::Standup() {
    // Ignored while sliding, colliding or already standing up, so a call at the wrong time neither
    // skips the slide nor restarts the clip.
    if (_State != EState::KnockdownLoop) {
        return;
    }
    _State = EState::StandingUp;
    _Agent->PlayAnimation(AnimationArgs(KnockdownPushAnimations::StandupAnimation));
    _Agent->SetIsKnockedDown(false);
}

// Sends no list and leaves the state as it is; it is up to the caller to let go of the push.
bool Push::InterruptFromAgent() {
    _Agent->SetIsKnockedDown(false);
    return true;
}

void Push::Send(Ref<OperationList> operations, const OperationContext& context) const {
    if (!_OperationsSpent) {
        OperationConfigStatics::Send(operations, context);
    }
}

} // namespace Vantreel
