/*
 * Plans one movement of a skill's owner in the constructor and carries it out step by step in
 * `Update`. The constructor fixes the distance, start, end and duration; for a player aiming at a
 * position it looks for a dash line free of walls and holes. While there is a path left to go,
 * `Update` advances the time, turns the owner, computes the next position, tests it against the
 * aim target and the level, and sends the touch operations before it moves the owner.
 * `NextPosition` decides when the end is reached, which triggers the closing operations and makes
 * later updates do nothing.
 */
#include "game/skills/SkillMovement.h"

#include "framework/math/GameUtils.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/hero/Hero.h"
#include "game/level/LevelInstance.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillUtils.h"

namespace Vantreel {

namespace {

constexpr float RootMotionTurnSeconds = 1.0f;
/// A shorter step has no direction in which to look ahead for walls.
constexpr float MinSqrStepLength = 0.001f;

/// A place from which the player's dash may start, in metres to the left, and how many lines are tried from there.
struct DashOrigin {
    float Sidestep;
    std::size_t Tries;
};
// The order is the preference, since the first free line wins. `Tries` takes that many swerves
// from the front of `DashSwerves` and must not exceed its 9 entries; the two side origins stop at
// a swerve of 0.4, about 22 degrees.
constexpr std::array<DashOrigin, 3> DashOrigins{{{0.0f, 9}, {0.75f, 5}, {-0.75f, 5}}};
/// How far those lines swerve to the left, in metres per metre.
constexpr std::array DashSwerves{0.0f, 0.2f, -0.2f, 0.4f, -0.4f, 0.6f, -0.6f, 0.8f, -0.8f};

struct Line {
    Vector3 From;
    Vector3 To;
};

bool IsMovementPathBlockedForPlayer(const Line& line) {
    using InfoFlags = LevelInformationGrid::InfoFlags;
    const Ref<LevelInstance> level = LevelInstance::Instance();
    return level && (level->IsPathBlocked(line.From, line.To, ELevelLayer::Default) ||
                     level->IsInfoPathBlocked(line.From, line.To, InfoFlags::Hole | InfoFlags::BlockPlayer));
}

/// The free line that is closest to the wanted one or, when there is none, the wanted one.
Line FindDashLine(Vector3 start, Vector3 direction, float distance) {
    const Vector3 left = Vector3::Cross(direction, Vector3::Up);
    for (const DashOrigin& origin : DashOrigins) {
        const Vector3 from = start + left * origin.Sidestep;
        for (const float swerve : std::span(DashSwerves).first(origin.Tries)) {
            // Normalizing keeps a swerving line as long as the straight one.
            const Line line{from, from + (direction + left * swerve).Normalized() * distance};
            if (!IsMovementPathBlockedForPlayer(line)) {
                return line;
            }
        }
    }
    return {start, start + direction * distance};
}

/// What takes no time is complete at once.
float Share(float time, float duration) {
    return duration > 0.0f ? time / duration : 1.0f;
}

} // namespace

SkillMovement::SkillMovement(Skill& skill, const SkillMovementConfig& config, const OperationContext& opContext,
                             bool turnInstantly)
    : _Skill(skill), _Owner(skill.Owner()), _Config(config), _Context(opContext) {
    if (const Ref<Actor> aimTarget = _Context.SkillAimTarget) {
        _PassThroughDistance = aimTarget->Radius() + _Owner->Radius() + config.PassThroughPadding;
        if (config.Direction == ESkillDirection::ToActor && config.OnReachedActor &&
            !config.OnReachedActor->Operations.empty()) {
            _OnReachedActorTarget = aimTarget;
        }
    }
    const Ref<Actor> sizedLike = _Context.Target() ? _Context.Target() : _Owner;
    const float touchRadius = config.TouchRadiusOverride > 0.0f ? config.TouchRadiusOverride : sizedLike->Radius();
    // Must be set before the path is searched, because `ApplyOvershootClamp` reads the radius of
    // the touch sweeper.
    _TouchSweeper = _InterruptSweeper = SkillSweepingShape(touchRadius, false);

    _DesiredDistance = config.Distance.Random(_Context.BoostLevel());
    const float speed = config.Speed.Random(_Context.BoostLevel());
    _StartPos = _Owner->Position();
    _HasPath = IsPlayer() && config.Direction == ESkillDirection::ToAimPos ? FindPlayerDashPath() : CreatePath();
    if (_HasPath) {
        _Owner->SetPosition(_StartPos);
    }
    // Measured after clamping, so a shorter path takes less time at the same speed: 3 metres at 10
    // metres per second last 0.3 seconds. It is not measured again when `Update` moves the end
    // after an actor.
    _MovingDuration = Vector3::Distance(_StartPos, _EndPos) / speed;

    if (turnInstantly) {
        _Owner->SetRotation(_EndRot);
    }
    // Read after the instant turn, so that the later turning starts from the new rotation and does
    // not swing back.
    _StartRot = _Owner->Rotation();
}

bool SkillMovement::IsPlayer() const {
    return _Owner == Hero::Player();
}

bool SkillMovement::CreatePath() {
    const auto found = SkillUtils::CalculateDirection(_StartPos, _Owner->GetTransform().Forward(), _Config->Direction,
                                                      EContextActor::AimTarget, _Context);
    const Vector3 direction = found.value_or(Vector3::Zero).WithY(0.0f).Normalized();
    // Pass-through comes last because it replaces the end altogether, whatever the distance and
    // the clamp gave.
    _EndPos = ApplyPassThrough(ApplyOvershootClamp(_StartPos + direction * _DesiredDistance));
    _EndRot = Quaternion::LookRotation(direction);
    return found.has_value();
}

bool SkillMovement::FindPlayerDashPath() {
    const Vector3 direction = (_Context.SkillAimPosition - _StartPos).WithY(0.0f).Normalized();
    if (!SkillUtils::HasAimPosition(_Context) || direction == Vector3::Zero) {
        return false;
    }
    const Line line = FindDashLine(_StartPos, direction, _DesiredDistance);
    _StartPos = line.From;
    _EndPos = ApplyOvershootClamp(line.To);
    _EndRot = Quaternion::LookRotation(_EndPos - _StartPos);
    return true;
}

Vector3 SkillMovement::ApplyOvershootClamp(Vector3 end) const {
    if (_Config->Overshoot) {
        return end;
    }
    return SkillUtils::ClampToAim(_StartPos, end, _Config->Direction, EContextActor::AimTarget, _Context,
                                  _TouchSweeper.Radius);
}

Vector3 SkillMovement::ApplyPassThrough(Vector3 end) const {
    const Vector3 aim = _Context.SkillAimPosition;
    // With radii of 0.5 and 0.4 and a padding of 0.2 the distance is 1.1, so from 4 metres away
    // the path is 5.1 metres long. Without an aim target the distance stays 0 and the path ends at
    // the aim position.
    return _Config->PassThrough ? aim + (aim - _StartPos).Normalized() * _PassThroughDistance : end;
}

bool SkillMovement::Update() {
    if (!_HasPath || _ReachedEnd) {
        return false;
    }
    if (_Config->Direction == ESkillDirection::ToActor) {
        CreatePath();
    }
    _MovingTime += Time::DeltaTime();
    UpdateMovingRotation();

    const Vector3 from = _Owner->Position();
    const Vector3 to = NextPosition();
    const bool reachedAimTarget = HasReachedAimTarget(to);
    const bool hitsLevel = IsCollidingWithLevel(from, to);
    _CollidedWithLevel = _CollidedWithLevel || hitsLevel;

    TouchActors(from, to);
    // An interruption leaves the owner at its old position and sends no end operations, even on
    // the last step; the touches of this step have already gone out.
    if (_InterruptSweeper.Cast(from, to, *_Config->InterruptFilter.Compile()) ||
        (hitsLevel && _Config->InterruptedByLevel)) {
        return true;
    }
    // After a hit on the level the time still runs, so a path's end operations are sent although
    // the owner stands still. Being near the aim target holds the owner back only as long as that
    // lasts.
    if (!reachedAimTarget && !_CollidedWithLevel) {
        _Owner->SetPosition(to);
    }
    if (_ReachedEnd) {
        SendEndOperations();
    }
    return false;
}

void SkillMovement::UpdateMovingRotation() {
    const float share = Share(_MovingTime, _Config->UseAnimRootMotion ? RootMotionTurnSeconds : _MovingDuration);
    _Owner->SetRotation(Quaternion::Slerp(_StartRot, _EndRot, GameUtils::EaseInEaseOut(Math::Clamp01(share))));
}

Vector3 SkillMovement::NextPosition() {
    // Root motion never sets `_ReachedEnd`, so such a movement has no end of its own and sends no
    // end operations.
    if (_Config->UseAnimRootMotion) {
        const Ref<AnimatorWrapper> animator = _Owner->GetAnimatorWrapper();
        const Vector3 motion = animator ? animator->DeltaPosition() : Vector3::Zero;
        return _Owner->Position() + motion * _Owner->GetTransform().LocalScale().x;
    }
    const float share = Share(_MovingTime, _MovingDuration);
    _ReachedEnd = share >= 1.0f;
    return _ReachedEnd ? _EndPos : Vector3::Lerp(_StartPos, _EndPos, _Config->ProgressCurve.Evaluate(share));
}

bool SkillMovement::HasReachedAimTarget(Vector3 position) const {
    const Ref<Actor> aimTarget = _Context.SkillAimTarget;
    return !_Config->PassThrough && ActorStatic::IsSetAndAlive(aimTarget) &&
           aimTarget->IsInRange(position, _Owner->Radius(), true);
}

bool SkillMovement::IsCollidingWithLevel(Vector3 from, Vector3 to) const {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level) {
        return false;
    }
    const Vector3 step = to - from;
    // Besides the new position, a point one owner radius further on is tested, so that the body
    // stops before the wall and not halfway in it. The limit is a squared length: steps up to
    // about 0.03 metres skip that second test.
    return level->IsBlocked(to, IsPlayer()) ||
           (step.SqrMagnitude() > MinSqrStepLength &&
            level->IsBlocked(to + step.Normalized() * _Owner->Radius(), IsPlayer()));
}

void SkillMovement::TouchActors(Vector3 from, Vector3 to) {
    _TouchSweeper.Cast(from, to, *_Config->TouchFilter.Compile());
    for (const Ref<Actor>& actor : _TouchSweeper.DetectingActors) {
        if (actor != _Owner && actor != _OnReachedActorTarget) {
            Send(_Config->OnTouch, _Context.SetTarget(actor));
        }
    }
}

void SkillMovement::SendEndOperations() const {
    if (ActorStatic::IsSetAndAlive(_OnReachedActorTarget)) {
        Send(_Config->OnReachedActor, _Context.SetTarget(_OnReachedActorTarget));
    }
    Send(_Config->OnReachedEnd, _Context);
}

// The context comes by value so that the skill can be added to this copy; kept in `_Context`, it
// would refer back to the object that owns the movement.
void SkillMovement::Send(Ref<OperationList> operations, OperationContext context) const {
    context.UsedSkill = SharedFrom(&*_Skill);
    OperationConfigStatics::Send(operations, context);
}

} // namespace Vantreel
