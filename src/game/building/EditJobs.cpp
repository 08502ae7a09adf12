/*
 * Moves and turns objects in the build editor step by step. The owner calls `Perform` once a
 * frame, which runs the job's own `Step` and reports the end through `OnDone`; `TryFinish` then
 * tells whether the job can be dropped. A new target clears `IsDone`, so the same job can be
 * steered again while it runs.
 */
#include "game/building/EditJobs.h"

#include "game/building/Blocker.h"
#include "game/building/Trap.h"

namespace Vantreel {
namespace {

/// A turn is shown as reached within this many degrees.
constexpr float RotationTolerance = 0.5f;
/// Shares of a turn per second: every turn, whatever its size, takes about 0.2 s.
constexpr float RotationSpeed = 5.0f;
/// Shares of the remaining way per second.
constexpr float MoveSpeed = 10.0f;
/// So large a share reaches the target in one step.
constexpr float ImmediateMoveShare = 1000.0f;
/// Metres.
constexpr float MoveTolerance = 0.1f;
constexpr float FullTurn = 360.0f;
constexpr float HalfTurn = 180.0f;
constexpr int Directions = 4;

} // namespace

void EditJob::Perform(bool applyImmediate) {
    // A job without an object counts as done, and `OnDone` then gets null.
    IsDone = Object ? Step(*Object, applyImmediate) : true;
    if (IsDone && OnDone) {
        // Taken out before the call, so it fires once and the callback may set a new `OnDone`
        // without losing it.
        const auto onDone = std::exchange(OnDone, nullptr);
        onDone(Object);
    }
}

bool EditJob::TryFinish() {
    if (!IsDone) {
        return false;
    }
    Object = nullptr;
    return true;
}

RotationJob::RotationJob(Ref<Blocker> blocker) : EditJob(blocker) {
    if (blocker) {
        _IsTrap = static_cast<bool>(blocker->GetComponent<Trap>());
        // Lanes noted before this job must not turn the trap.
        blocker->AutoRotateDirections = 0;
    }
}

void RotationJob::Apply(Blocker& object, float rotation) {
    // A new job's target is 0, so adding the rotation makes it the absolute yaw.
    RotationJob job(&object);
    job.RotateBy(rotation);
    job.Perform(true);
}

int RotationJob::ClampDir(int dir) {
    // The remainder of a negative number is negative in C++: -1 gives -1, then 3 after the shift,
    // while 5 gives 1.
    return ((dir % Directions) + Directions) % Directions;
}

float RotationJob::ClampRot(float rot) {
    while (rot < -HalfTurn) {
        rot += FullTurn;
    }
    while (rot > HalfTurn) {
        // 270 becomes -90; -180 and 180 both stay as they are.
        rot -= FullTurn;
    }
    return rot;
}

void RotationJob::SetStartRotation(float rotation) {
    _StartRotation = rotation;
    _Delta = 0.0f;
}

void RotationJob::RotateBy(float angleDeg) {
    if (!Object) {
        return;
    }
    float rotation = _TargetRotation + angleDeg;
    // Folding the shown angle with the target keeps a full turn from unwinding.
    if (rotation <= -FullTurn) {
        rotation += FullTurn;
        _CurrRotation += FullTurn;
    } else if (rotation >= FullTurn) {
        // From 270, a turn by 90 gives 360: the target becomes 0 and a shown 270 becomes -90, so
        // the object still turns 90 degrees forward.
        rotation -= FullTurn;
        _CurrRotation -= FullTurn;
    }
    Object->RotateTo(rotation);
    _TargetRotation = rotation;
    _StartRotation = _CurrRotation;
    _Delta = 0.0f;
    IsDone = false;
}

bool RotationJob::Step(Blocker& object, bool applyImmediate) {
    if (applyImmediate) {
        _Delta = 1.0f;
    }
    _CurrRotation = Math::Lerp(_StartRotation, _TargetRotation, _Delta);
    if (_IsTrap && !applyImmediate) {
        // May set a new target, so it has to come before the check for the end.
        AutoRotate();
    }
    bool done = false;
    if (std::abs(_CurrRotation - _TargetRotation) < RotationTolerance) {
        SetStartRotation(_TargetRotation);
        _Delta = 1.0f;
        done = true;
    } else {
        _Delta += Time::DeltaTime() * RotationSpeed;
    }
    object.GetTransform().SetRotation(Quaternion::Euler(0.0f, _CurrRotation, 0.0f));
    return done;
}

void RotationJob::AutoRotate() {
    if (!Object || Object->AutoRotateDirections == 0) {
        return;
    }
    const int facing = Math::RoundToInt(Object->RotationDegree() / QuarterTurn);
    // Bit n stands for n quarter turns: a mask of 10 has lanes at 90 and 270 degrees.
    const auto hasLane = [this](int dir) { return (Object->AutoRotateDirections & (1 << ClampDir(dir))) != 0; };
    // A quarter turn counter-clockwise is preferred to one clockwise, and both to a half turn.
    if (!hasLane(facing)) {
        for (const int turn : {-1, 1, -2}) {
            if (hasLane(facing + turn)) {
                StartAutoRotateToDir(facing + turn);
                break;
            }
        }
    }
    // Each set of lanes is used once, even if the trap faces one already.
    Object->AutoRotateDirections = 0;
}

void RotationJob::StartAutoRotateToDir(int dir) {
    float target = static_cast<float>(ClampDir(dir)) * QuarterTurn;
    // Takes the short way round: from 0 to 270 the target becomes -90.
    if (target - _StartRotation > HalfTurn) {
        target -= FullTurn;
    } else if (target - _StartRotation < -HalfTurn) {
        target += FullTurn;
    }
    Object->RotateTo(target);
    _TargetRotation = target;
    SetDelta();
    IsDone = false;
}

void RotationJob::SetDelta() {
    if (_TargetRotation != _StartRotation) {
        // Start 0, shown 45 and a new target of 90 give 0.5, so the turn goes on from 45. Equal
        // angles would divide by zero.
        _Delta = std::abs(_CurrRotation - _StartRotation) / std::abs(_TargetRotation - _StartRotation);
    }
}

MovingJob::MovingJob(Ref<Blocker> blocker) : EditJob(blocker) {
    if (blocker) {
        // Until `MoveTo` is called, a step leaves the object where it stands.
        TargetPosition = blocker->GetTransform().Position();
    }
}

void MovingJob::MoveTo(Vector3 newPos) {
    TargetPosition = newPos;
    IsDone = false;
}

bool MovingJob::Step(Blocker& object, bool applyImmediate) {
    const float share = applyImmediate ? ImmediateMoveShare : Time::DeltaTime() * MoveSpeed;
    // Takes a share of what remains, so the glide slows towards its end: at 0.02 s a frame, a
    // fifth of the way left.
    const Vector3 position = Vector3::Lerp(object.GetTransform().Position(), TargetPosition, share);
    object.Move(position);
    return Vector3::Distance(position, TargetPosition) < MoveTolerance;
}

} // namespace Vantreel
