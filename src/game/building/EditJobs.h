#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class Blocker;

/// A change that the build editor makes to an object over a few frames. A new target starts it again.
class EditJob {
public:
    explicit EditJob(Ref<Blocker> object) : Object(object) {}
    virtual ~EditJob() = default;

    Ref<Blocker> Object;
    bool IsDone = false;
    /// Called once, by the step that finds the job done.
    Callback<void(Ref<Blocker>)> OnDone;

    /// One frame's step or, with `applyImmediate`, all that is left.
    void Perform(bool applyImmediate);
    /// A job that is done lets go of its object, and can be dropped.
    bool TryFinish();

private:
    /// Says whether the target is reached.
    virtual bool Step(Blocker& object, bool applyImmediate) = 0;
};

/// Turns an object about the up axis, and a dragged trap towards a lane beside it. Angles are yaws in degrees.
class RotationJob final : public EditJob {
public:
    static constexpr float QuarterTurn = 90.0f;

    explicit RotationJob(Ref<Blocker> object);

    /// Gives the object that yaw at once.
    static void Apply(Blocker& object, float rotation);
    /// A number of quarter turns, from 0 to 3.
    static int ClampDir(int dir);
    /// From -180 to 180.
    static float ClampRot(float rot);

    float StartRotation() const { return _StartRotation; }
    void SetStartRotation(float rotation);
    float TargetRotation() const { return _TargetRotation; }
    void SetTargetRotation(float rotation) { _TargetRotation = rotation; }

    /// Adds to the target. The footprint turns at once.
    void RotateBy(float angleDeg);

private:
    bool Step(Blocker& object, bool applyImmediate) override;
    void AutoRotate();
    void StartAutoRotateToDir(int dir);
    void SetDelta();

    bool _IsTrap = false;
    float _StartRotation = 0.0f;
    float _TargetRotation = 0.0f;
    float _CurrRotation = 0.0f;
    /// The share of the way from start to target.
    float _Delta = 0.0f;
};

/// Glides an object to a position.
class MovingJob final : public EditJob {
public:
    explicit MovingJob(Ref<Blocker> object);

    Vector3 TargetPosition;

    void MoveTo(Vector3 newPos);

private:
    bool Step(Blocker& object, bool applyImmediate) override;
};

} // namespace Vantreel
